#pragma once

#include "Figures.h"
#include "support/StagePilot.h"

namespace bench {

/// A pilot who times the game's share of each frame, and none of his own looking and steering.
class TimedPilot final : public game::StagePilot {
 public:
  /// A game that is drawn also sounds, on a real mixer.
  explicit TimedPilot(const game::PilotOptions& options = {});

  /// Opens the walkthrough's stage from stage select, and plays it to the win screen.
  void measureStage(const game::Walkthrough& walkthrough, Figures& figures);
  void measureRestarts(game::StageIndex stage, Figures& figures);

 private:
  void runGame(const std::function<void()>& work) override;
  void afterStep() override;
  void passOnSounds();
  void draw();
  /// First drops the record of sounds, which grows for ever.
  double heapOfTheGame();
  /// Runs `change` and the frame that shows it, and returns how long they took.
  double timeUntilShown(const std::function<void()>& change);

  std::unique_ptr<engine::AudioDevice> mixer_;
  std::size_t effectsPassedOn_ = 0;
  std::size_t tunesPassedOn_ = 0;
  Figures* figures_ = nullptr;  // Null while frames do not count.
  double gameTime_ = 0;         // Since the last frame.
};

}  // namespace bench
