/*
 * Records a sprite's position, frame and scale once per call, leaving out most repeats, and after
 * replayOn shows the same list on another sprite, one entry per call.
 */
#include "game/stage/ReplayManager.h"

#include "game/objects/Player.h"

namespace game {
namespace {

bool looksAlike(const ReplayInfo& a, const ReplayInfo& b) {
  return a.position == b.position && a.scale == b.scale && a.frame.texture == b.frame.texture &&
         ReplayManager::rectEqual(a.frame.rect, b.frame.rect);
}

}  // namespace

ReplayManager* ReplayManager::create(Sprite* target) {
  auto* recorder = make<ReplayManager>();
  recorder->initWithTarget(target);
  return recorder;
}

void ReplayManager::replayOn(Sprite* ghost, int delayFrames) {
  target_ = ghost;
  replayMode_ = true;
  // A negative index is the wait: with a delay of 3 it starts at -3, three calls only count up,
  // and the fourth shows entry 0.
  frameIndex_ = -delayFrames;
}

void ReplayManager::updateManually(float /*dt*/) {
  if (!target_) return;
  replayMode_ ? updateReplay() : updateSave();
}

void ReplayManager::updateSave() {
  ReplayInfo look{target_->position(), target_->frame(), {target_->scaleX(), target_->scaleY()}};
  // Standing still is cut out, but a death keeps its comic timing.
  if (!frames_.empty() && !isTargetWeeping() && looksAlike(look, frames_.back())) return;
  frames_.push_back(std::move(look));
}

void ReplayManager::updateReplay() {
  // At the end the ghost keeps its last look, and the index rests at the frame count, which is
  // what isRunning tests.
  if (frameIndex_ >= getFrameCount()) return;
  if (frameIndex_ >= 0) {
    const ReplayInfo& look = frames_[frameIndex_];
    target_->setPosition(look.position);
    target_->setFrame(look.frame);
    target_->setScaleX(look.scale.x);
    target_->setScaleY(look.scale.y);
  }
  ++frameIndex_;
}

bool ReplayManager::isTargetWeeping() const {
  const auto* hero = dynamic_cast<const Player*>(target_.get());
  return hero && hero->hasActions() && hero->pictureName().starts_with("Player_cry");
}

}  // namespace game
