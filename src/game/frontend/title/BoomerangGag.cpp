/*
 * Plays a skit in three cued steps: the slime draws back its sword, the sword flies past the
 * jumping hero, turns near the left edge and hits him from behind, and the slime gloats. The
 * sword's own sequence drives the flight, telling the other actors what to do at the right
 * moments.
 */
#include "game/frontend/title/Skit.h"
#include "game/frontend/title/Skits.h"

namespace game {
namespace {

/// The hero jumps over a thrown sword, which thinks better of it and comes back.
class BoomerangGag : public Skit {
 public:
  bool init() override {
    player_ = fadedIn(addHero(width() / 3, 41));
    slime_ = fadedIn(addSlime(2 * width() / 3));
    run(sequence(delay(1.5f), cue(&BoomerangGag::anim3ThrowSword)));
    return true;
  }

 private:
  void anim3ThrowSword() {
    sword_ = addProp("Sword_to_left.png", slime_->position(), player_->z() + 1);
    sword_->shift({-20 - sword_->width() / 2, -3.5f});
    hand_ = GameObject::create("Slime_hand.png", sword_, -1);
    hand_->setPosition({sword_->width() + 10, sword_->height() / 2});
    sword_->run(
        sequence(moveBy(0.3f, {8, 0}), delay(0.2f), moveBy(0.1f, {-18, 0}), cue(&BoomerangGag::letFly)));
  }

  void letFly() {
    const float jumpMark = player_->x() + 100;
    const float turningPoint = sword_->width() / 2 + 3;
    // The whole way left takes 1.5 seconds, and the other legs keep that speed. With the sword at
    // 330 and the turning point at 30 it is 200 a second, so a leg of 100 lasts half a second.
    const float speed = (sword_->x() - turningPoint) / 1.5f;
    const auto fly = [speed](float from, float to) { return slideTo(std::abs(to - from) / speed, to); };
    const Action dodge =
        sequence(showPicture("Player_jump.png"), jumpBy(0.7f, {}, 100, 1), showPicture("Player_idle.png"));

    // The hand is a child of the sword until now, and would fly along if it were not moved to the
    // skit first.
    hand_->moveToParentInPlace(this, slime_->z() + 1);
    sword_->run(sequence(fly(sword_->x(), jumpMark), tell(hand_, vanish()), tell(player_, dodge),
                         fly(jumpMark, turningPoint), rotateBy(0.9f, 180), fly(turningPoint, player_->x()),
                         heroDies(), cue(&BoomerangGag::laugh), removeSelf()));
  }

  void laugh() {
    slime_->setPicture("Slime_laugh.png");
    gloat(slime_);
  }

  Ref<GameObject> sword_;
  Ref<GameObject> hand_;
};

}  // namespace

Skit* beginAnim3() {
  return make<BoomerangGag>();
}

}  // namespace game
