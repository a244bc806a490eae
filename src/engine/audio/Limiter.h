#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace engine {

/// Keeps what the player hears below full scale, however many sounds pile up. Every sound is mixed at a
/// `kHeadroom`th of its volume, so that their sum has room above full scale; this brings the sum back up,
/// and wherever it would still go over the ceiling, turns it down smoothly for a moment. It looks a
/// little ahead to do so, and delays the sound by as much. Below the ceiling the sound passes unchanged.
class Limiter {
 public:
  static constexpr int kHeadroom = 4;
  static constexpr float kCeiling = 0.891f;  ///< 1 dB below full scale.
  static constexpr int kLookAhead = 64;      ///< Frames: 1.5 ms at 44.1 kHz.

  explicit Limiter(int sampleRate);

  /// Stereo frames, left and right in turn, in place.
  void process(std::span<float> samples);

  /// The least gain that any limiter has given a frame since the last call, or 1 for none below 1. How far
  /// the music was turned down, for the tests that listen to the game. Safe from any thread.
  static float takeLeastGain();

 private:
  float keep_;  ///< The part of the cut that each frame keeps on the way back to full gain.
  /// How far the gain is below 1. A gain just short of 1 cannot take steps as small as the way back needs,
  /// so the distance is what is kept: it shrinks until the gain is exactly 1 again.
  float cut_ = 0;
  std::size_t count_ = 0;  ///< Frames so far.
  /// The gain that each of the last frames may have at most, and those frames themselves.
  std::array<float, kLookAhead + 1> allowed_{};
  std::array<std::array<float, 2>, kLookAhead + 1> frames_{};
  /// The gains of the last frames, whose average is the one applied, so that it never jumps.
  std::array<float, kLookAhead> gains_{};
};

}  // namespace engine
