/*
 * Plays a skit in which the hero's ball bounces off the slime's shield and kills him. The ball's
 * sequence carries the story through to the gloating, while the hero's sequence raises the shield
 * in the meantime.
 */
#include "game/frontend/title/Skit.h"
#include "game/frontend/title/Skits.h"
#include "game/stages/common/Slimes.h"

namespace game {
namespace {

/// The hero throws a ball, and a shield sends it back.
class ShieldGag : public Skit {
 public:
  bool init() override {
    player_ = fadedIn(addHero(midX() - 200, 40));
    slime_ = fadedIn(addSlime(midX() + 200));
    player_->run(sequence(delay(1.5f), showPicture("Player_idle_throw.png"), cue(&ShieldGag::anim1RunBullet),
                          delay(0.3f), cue(&ShieldGag::raiseShield)));
    return true;
  }

 private:
  void anim1RunBullet() {
    GameObject* bullet = addProp("RoundBullet.png", player_->position() + Vec2{22, -10}, slime_->z() + 1);
    // The ball needs 1 second to come within 13 of the slime. The shield is raised after 0.3 and
    // full-sized at 0.6, so it is ready in time, and `shield_` is set well before `lowerShield`
    // uses it.
    bullet->run(sequence(slideTo(1, slime_->getMinX() - 13), slideTo(1, player_->x()), vanish(), heroDies(),
                         cue(&ShieldGag::lowerShield)));
  }

  void raiseShield() {
    slime_->setPicture("Slime_pray.png");
    shield_ = giveShield(slime_);
    shield_->setScale(0);
    shield_->run(scaleTo(0.3f, 1));
  }

  void lowerShield() {
    shield_->setVisible(false);
    slime_->setPicture("Slime_laugh.png");
    gloat(slime_);
  }

  Ref<GameObject> shield_;
};

}  // namespace

Skit* beginAnim1() {
  return make<ShieldGag>();
}

}  // namespace game
