#pragma once

#include <chrono>

namespace desktop {

/// Keeps the game's fixed steps abreast of real time, whatever the monitor's rate.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;
  /// After a longer stall the lost time is let go: the game must not run away from the player.
  static constexpr int kMostStepsAtOnce = 4;

  FramePacer(double secondsPerStep, Time start);

  /// When there is something to do again.
  Time nextStep() const { return next_; }
  /// How many steps to run before the next picture; they then count as run.
  int takeSteps(Time now);

 private:
  Time::duration step_;
  Time next_;
};

}  // namespace desktop
