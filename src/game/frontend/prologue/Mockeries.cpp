/*
 * Torments the fallen hero with one of three endless shows, taking the next one at each call.
 * Props are children of the set and are tracked here through weak references, so that hiding can
 * stop and fade whichever are left. Birds follow one another from the end of each bird's own
 * script, while missiles and leaves are relaunched by a timer on this node. Scripts call back into
 * this object, so it must outlive the props that still run them.
 */
#include "game/frontend/prologue/Mockeries.h"

#include "engine/core/Random.h"
#include "game/frontend/prologue/Missile.h"
#include "game/services/AudioManager.h"
#include "game/stages/common/Bird.h"
#include "game/util/MiscUtil.h"

namespace game {
namespace {

enum BirdKind { kFromTheLeft, kDiver, kFromTheRight };

/// The rotation that points something that faces left along the line between two points.
float headingLeft(Vec2 from, Vec2 to) {
  // From (0, 0) to (-10, 10) the slope is -1 and the result 45. Opposite directions on one line
  // give the same angle, so the caller has to mirror the picture itself.
  return -toDegrees(std::atan((from.y - to.y) / (from.x - to.x)));
}

}  // namespace

void Mockeries::showPropsWhenHeroDead() {
  switch (mockeryIndex_++ % 3) {
    case 0:
      playEffect("Audio_raven.mp3");
      return showBirds();
    case 1:
      return showContinuesMonsterAttack();
    default:
      return showLeaf();
  }
}

void Mockeries::hidePropsWhenHeroDead() {
  // Stops the timers that would launch another missile or leaf. The next bird hangs on the present
  // bird's script, which the loop below stops.
  stopAllActions();
  for (Node* prop : std::exchange(props_, {})) {
    if (!prop) continue;
    prop->stopAllActions();
    prop->run(sequence(fadeOut(0.3f), removeSelf()));
  }
}

void Mockeries::perform(Node* prop, Action script) {
  // Props remove themselves when their script ends and leave empty references behind; without this
  // the list would grow as long as a show lasts.
  std::erase_if(props_, [](const Weak<Node>& gone) { return !gone; });
  props_.emplace_back(prop);
  prop->run(sequence(std::move(script), removeSelf()));
}

Action Mockeries::hitCorpse() {
  return sequence(sound("Audio_hit.mp3"), call([this] { timeBox_->heroBloodBarShake(); }));
}

// Birds.

void Mockeries::showBirds() {
  // Starting from -1, the first bird is kind 0. The count is kept between deaths, so a later show
  // goes on with the next kind.
  birdKind_ = (birdKind_ + 1) % Bird::kKinds;
  Bird* bird = Bird::add(set_, DuelSet::kMockeryZ, birdKind_);
  const auto [start, drop, end, seconds] = flightOf(*bird);
  // Splits the time by the share of the way that lies before the drop. The diver covers about 290
  // of 520 to the drop, so 2.8 of its 5 seconds go to the approach and 2.2 to the climb away.
  const float approach = seconds * (drop - start).length() / (end - start).length();
  bird->setPosition(start);
  bird->setScaleX(birdKind_ == kFromTheLeft ? 1 : -1);
  bird->setRotation(headingLeft(start, drop));
  perform(bird, sequence(moveTo(approach, drop), relieve(bird), rotateTo(0, headingLeft(drop, end)),
                         moveTo(seconds - approach, end), call([this] { showBirds(); })));
}

Mockeries::Flight Mockeries::flightOf(const Bird& bird) const {
  const Vec2 hero = set_->hero()->position();
  if (bird.kind() == kDiver) return {hero + Vec2{300, 206}, hero + Vec2{36, 86}, hero + Vec2{-220, 206}, 5};
  constexpr float kAltitude = 314;
  const Vec2 left{-bird.width() / 2, kAltitude};
  const Vec2 drop{hero.x + 36, kAltitude};
  const Vec2 right{visibleSize().width + bird.width() / 2, kAltitude};
  return bird.kind() == kFromTheLeft ? Flight{left, drop, right, 5} : Flight{right, drop, left, 4};
}

Action Mockeries::relieve(Bird* bird) {
  const Action strain = call([bird] {
    bird->setStraining(true);
    bird->setRotation(0);
  });
  // The dip of 5 is taken back, so the bird leaves from the drop point. This second comes on top
  // of the flight's time.
  return sequence(strain, moveBy(0.5f, {0, -5}), call([this, bird] { birdDropShit(*bird); }),
                  moveBy(0.5f, {0, 5}), call([bird] { bird->setStraining(false); }));
}

void Mockeries::birdDropShit(const Bird& bird) {
  playEffect("Audio_shit_fly.mp3");
  auto* dropping = GameObject::create("PrologueDual_shit.png", set_, bird.z() - 1);
  dropping->setPosition({bird.x(), bird.getMinY()});
  // Going through `perform` lets `hidePropsWhenHeroDead` clear the dropping too, even after its
  // bird has gone.
  perform(dropping, sequence(moveTo(1, {bird.x(), 185}), hitCorpse(), fadeOut(1.5f)));
}

// Missiles.

void Mockeries::showContinuesMonsterAttack() {
  set_->showHand(Side::Monster, true);
  Missile* missile = Missile::add(set_, Side::Monster, static_cast<Pick>(MiscUtil::getRandom(0, 2) + 1));
  const Vec2 aim{set_->hero()->getMaxX() - 20, set_->hero()->getMinY() + 20};
  // A missile needs 1.9 seconds to strike, but the next one starts after 0.4, so several are in
  // the air at once and the hits then come 0.4 seconds apart.
  perform(missile, sequence(fadeIn(0.3f), rotateTo(0.4f, headingLeft(missile->position(), aim)),
                            moveTo(1.2f, aim), hitCorpse(), fadeOut(0.2f)));
  // The wait runs on this node, not on the missile, so that calling off the show also ends the
  // launches.
  run(sequence(delay(0.4f), call([this] { showContinuesMonsterAttack(); })));
}

// Leaves.

void Mockeries::showLeaf() {
  auto* leaf = GameObject::create("Prologue_leaf.png", set_, DuelSet::kMockeryZ);
  leaf->setPosition(Vec2{set_->hero()->x(), 380} + Vec2{MiscUtil::getRandom(200, 400), 0});
  leaf->setRotation(-22.5f);
  leaf->setScale(static_cast<float>(MiscUtil::getRandom(5, 10)) / 10);
  const float leg = static_cast<float>(MiscUtil::getRandom(10, 13)) * 0.15f;
  // The turns cancel out between -22.5 and 22.5 degrees, while each sway drifts 90 left and 170
  // down. Four of them take the leaf from 380 to -300, below the screen.
  const Action sway = sequence(together(rotateBy(leg, 45), moveBy(leg, {-130, -85})),
                               together(rotateBy(leg, -45), moveBy(leg, {40, -85})));
  perform(leaf, repeat(sway, 4));
  run(sequence(delay(1 + 4 * randomSource().unit()), call([this] { showLeaf(); })));
}

}  // namespace game
