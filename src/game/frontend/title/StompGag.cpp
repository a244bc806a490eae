/*
 * Plays a comic routine in which the hero flattens slimes one after another until the final one
 * beats him. Each stage ends by cueing the next from the hero's own action sequence, so jumping
 * and squashing alternate, with `stomped_` choosing the target.
 */
#include <array>

#include "game/frontend/title/Skit.h"
#include "game/frontend/title/Skits.h"

namespace game {
namespace {

// Also the hero's starting distance from the first slime, which makes each jump between slimes
// equally long.
constexpr float kSlimePitch = 72;

/// The hero stomps along a row of slimes. The last one has seen it coming.
class StompGag : public Skit {
 public:
  bool init() override {
    player_ = fadedIn(addHero(midX() - 200, 40));
    for (float left = midX() - 104; Ref<Slime> & slime : row_) {
      slime = fadedIn(addSlime(left));
      left += kSlimePitch;
    }
    player_->run(sequence(delay(1.5f), walkTo(player_.get(), 0.8f, row_.front()->x() - kSlimePitch),
                          cue(&StompGag::anim6PlayerJump)));
    return true;
  }

 private:
  void anim6PlayerJump() {
    slime_ = row_[stomped_];
    // Subtracting 3 sinks his feet slightly into the slime's top edge.
    const Vec2 onItsHead{slime_->x(), slime_->getMaxY() + player_->height() / 2 - 3};
    player_->run(sequence(showPicture("Player_jump.png"), jumpTo(1, onItsHead, 100, 1),
                          cue(slime_ == row_.back() ? &StompGag::landOnSaw : &StompGag::squash)));
  }

  void squash() {
    slime_->setPicture("Slime_dead.png");
    // After three squashes the index is 3, the last slime, and the next jump ends in `landOnSaw`.
    ++stomped_;
    player_->run(sequence(jumpBy(0.4f, {}, 30, 1), showPicture("Player_idle.png"), delay(0.2f),
                          cue(&StompGag::anim6PlayerJump)));
  }

  void landOnSaw() {
    slime_->setPicture("Slime_laugh_saw.png");
    // He bounces off to the slime's right, so it has to be mirrored to face him.
    player_->run(sequence(jumpTo(0.3f, {slime_->x() + 60, kHeroGround + player_->height() / 2}, 30, 1),
                          heroDies(), mirror(slime_), call([this] { gloat(slime_); })));
  }

  std::array<Ref<Slime>, 4> row_;
  std::size_t stomped_ = 0;
};

}  // namespace

Skit* beginAnim6() {
  return make<StompGag>();
}

}  // namespace game
