/*
 * Creates a thrown pick beside its thrower, fully transparent, and leaves flight and fading in to
 * the caller.
 */
#include "game/frontend/prologue/Missile.h"

#include "game/frontend/prologue/DuelSet.h"
#include "game/widgets/Effects.h"

namespace game {

std::string nameOf(Pick pick) {
  constexpr const char* kNames[] = {"scissor", "cloth", "stone"};
  // `Pick` starts at 1, hence the shift: `Stone` is 3 and takes entry 2.
  return kNames[static_cast<int>(pick) - 1];
}

Missile* Missile::add(DuelSet* set, Side thrower, Pick pick) {
  auto* missile = make<Missile>(thrower, pick);
  missile->setPicture("Prologue_missile_" + nameOf(pick) + ".png");
  missile->myInit();
  const float x =
      thrower == Side::Hero ? set->hero()->x() + 65 : set->monster()->x() - 35 - missile->width() / 2;
  // Both sides use the hero's height, so two missiles start level with each other.
  missile->setPosition({x, set->hero()->y() + 27});
  missile->setScaleX(-outwards(thrower));
  missile->setOpacity(0);
  set->addChild(missile, DuelSet::kFightZ);
  return missile;
}

void Missile::shatter() {
  burstIntoQuarters(this);
  // Removal may free the missile, so it comes last.
  removeFromParent();
}

}  // namespace game
