#include "game/frontend/prologue/Missile.h"

#include "game/frontend/prologue/DuelSet.h"

namespace game {

std::string nameOf(Pick pick) {
  constexpr const char* kNames[] = {"scissor", "cloth", "stone"};
  return kNames[static_cast<int>(pick) - 1];
}

Missile* Missile::add(DuelSet* set, Side thrower, Pick pick) {
  auto* missile = make<Missile>(thrower, pick);
  missile->setPicture(missile->pictureOf(""));
  missile->myInit();
  const float x =
      thrower == Side::Hero ? set->hero()->x() + 65 : set->monster()->x() - 35 - missile->width() / 2;
  missile->setPosition({x, set->hero()->y() + 27});
  missile->setScaleX(-outwards(thrower));
  missile->setOpacity(0);
  set->addChild(missile, DuelSet::kFightZ);
  return missile;
}

void Missile::shatter() {
  addShard("_lt", {-50, 50});
  addShard("_rt", {50, 50});
  addShard("_lb", {-50, -50});
  addShard("_rb", {50, -50});
  removeFromParent();
}

std::string Missile::pictureOf(std::string_view suffix) const {
  return ("Prologue_missile_" + nameOf(pick_)).append(suffix).append(".png");
}

void Missile::addShard(std::string_view corner, Vec2 flight) {
  auto* shard = GameObject::create(pictureOf(corner), parent(), z());
  shard->setPosition(position());
  shard->setScaleX(scaleX());
  shard->run(sequence(together(moveBy(1, {flight.x * scaleX(), flight.y}), fadeOut(0.8f)), removeSelf()));
}

}  // namespace game
