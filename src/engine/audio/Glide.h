#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Where sounds are cut off, the sum steps at once from their last sample to what goes on without them,
/// and a step is heard as a click. After a cut this carries the sum over from where it was to where it
/// goes, over a few milliseconds, so that what was stopped is heard to end instead. Elsewhere the sound
/// passes unchanged.
class Glide {
 public:
  static constexpr float kSeconds = 0.005f;

  explicit Glide(int sampleRate);

  /// The next frame to be processed is the first after a cut. Safe from another thread than `process`'s.
  void cut() { isCut_ = true; }
  /// Stereo frames, left and right in turn, in place.
  void process(std::span<float> samples);

 private:
  std::vector<float> shape_;  ///< The part of the step still left, frame by frame: from 1 down to 0.
  std::size_t done_;          ///< Frames of the glide so far.
  std::array<float, 2> step_{};
  std::array<float, 2> last_{};  ///< The last frame that was handed on.
  std::atomic<bool> isCut_ = false;
};

}  // namespace engine
