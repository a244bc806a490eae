#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

/// How a sprite looked in one frame.
struct ReplayInfo {
  Vec2 position;
  Frame frame;
  Vec2 scale;
};

/// Records a sprite frame by frame, and plays the recording back on another as a ghost.
/// It is switched off in this build, and nothing makes one.
class ReplayManager : public Object {
 public:
  static ReplayManager* create(Sprite* target);
  static bool isReplayAllowedInConfig() { return false; }
  static bool rectEqual(const Rect& a, const Rect& b) { return a == b; }

  /// From now on the recording is played on `ghost`, after `delayFrames` calls.
  void replayOn(Sprite* ghost, int delayFrames = 0);

  /// Once a frame, after the target's own update.
  void updateManually(float dt);
  bool isRunning() const { return frameIndex_ != getFrameCount(); }
  int getFrameCount() const { return static_cast<int>(frames_.size()); }

 private:
  void initWithTarget(Sprite* target) { target_ = target; }
  void updateSave();
  void updateReplay();
  bool isTargetWeeping() const;

  Weak<Sprite> target_;
  std::vector<ReplayInfo> frames_;
  int frameIndex_ = 0;
  bool replayMode_ = false;
};

}  // namespace game
