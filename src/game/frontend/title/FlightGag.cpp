/*
 * Plays a skit as a chain of cues: the hero walks round behind the slime and stabs, the slime
 * backs off and charges, and the hero spins away into the distance. A twinkle marks where he
 * vanished, after which the slime laughs and the skit fades out.
 */
#include "game/frontend/title/Skit.h"
#include "game/frontend/title/Skits.h"

namespace game {
namespace {

/// The hero stabs the slime in the back. It only runs away to take a run-up.
class FlightGag : public Skit {
 public:
  bool init() override {
    player_ = fadedIn(addHero(midX() - 120, 41));
    slime_ = fadedIn(addSlime(midX() + 120));
    player_->run(sequence(delay(1.5f), showPicture("Player_walk_2.png"), slideTo(0.6f, slime_->x() + 52),
                          mirror(player_), delay(0.4f), showPicture("Player_attack_1.png"), delay(0.2f),
                          showPicture("Player_attack_2.png"), cue(&FlightGag::anim2SlimeRunaway)));
    return true;
  }

 private:
  void anim2SlimeRunaway() {
    // The hero's x is read when this sequence is built, which works because he stands still until
    // the charge ends.
    slime_->run(sequence(mirror(slime_), moveBy(0.4f, {-100, 0}), delay(0.4f), showPicture("Slime_angry.png"),
                         tell(player_, showPicture("Player_idle.png")), moveBy(0.2f, {-50, 0}), delay(0.15f),
                         slideTo(0.5f, player_->x() - 20), cue(&FlightGag::anim2PlayerFlyAway)));
  }

  void anim2PlayerFlyAway() {
    // Three full turns while shrinking to nothing make the flight look distant. He ends at this
    // point with scale 0, and the shine is placed there.
    const Vec2 horizon{width() - 30 - player_->width() / 2, player_->y() + 200};
    player_->run(
        sequence(together(moveTo(2, horizon), rotateBy(2, 1080), scaleTo(2, 0)), cue(&FlightGag::twinkle)));
  }

  void twinkle() {
    const Action laugh = sequence(showPicture("Slime_laugh.png"), victoryHops(),
                                  cue(&FlightGag::playerAndSlimeFadeOutAndBeginRandomAnim));
    GameObject* shine = addProp("Shine.png", player_->position(), player_->z());
    shine->setScale(0);
    shine->run(sequence(scaleTo(0.3f, 1), delay(0.6f), scaleTo(0.15f, 0), tell(slime_, laugh), removeSelf()));
  }
};

}  // namespace

Skit* beginAnim2() {
  return make<FlightGag>();
}

}  // namespace game
