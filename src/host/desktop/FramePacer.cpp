#include "host/desktop/FramePacer.h"

namespace desktop {

FramePacer::FramePacer(double secondsPerStep, Time start)
    : step_(std::chrono::round<Time::duration>(std::chrono::duration<double>(secondsPerStep))),
      next_(start) {}

int FramePacer::takeSteps(Time now) {
  if (now < next_) return 0;
  // Half a step of slack keeps a monitor of about our own rate from alternating between no step and two.
  const auto steps = 1 + (now - next_ - step_ / 2) / step_;
  if (steps > kMostStepsAtOnce) {
    next_ = now + step_;
    return kMostStepsAtOnce;
  }
  next_ += steps * step_;
  return static_cast<int>(steps);
}

}  // namespace desktop
