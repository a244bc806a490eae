#include "engine/audio/Limiter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float kReleaseSeconds = 0.15f;

std::atomic<float> leastGain = 1;

void noteGain(float gain) {
  float least = leastGain.load(std::memory_order_relaxed);
  while (gain < least && !leastGain.compare_exchange_weak(least, gain, std::memory_order_relaxed)) {
  }
}

}  // namespace

Limiter::Limiter(int sampleRate) : keep_(std::exp(-1 / (kReleaseSeconds * sampleRate))) {
  allowed_.fill(1);
  gains_.fill(1);
}

void Limiter::process(std::span<float> samples) {
  // The frame that leaves is the one that came kLookAhead frames ago, and each gain that it is given was
  // chosen with that frame in sight, so none lets it over the ceiling.
  float least = 1;
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    const std::array<float, 2> frame = {samples[i] * kHeadroom, samples[i + 1] * kHeadroom};
    const float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
    allowed_[count_ % allowed_.size()] = peak > kCeiling ? kCeiling / peak : 1;
    frames_[count_ % frames_.size()] = frame;
    cut_ = std::max(1 - *std::ranges::min_element(allowed_), cut_ * keep_);
    // Once 1 - cut_ rounds to 1 the gain is whole again; clearing the cut keeps it from shrinking on into
    // the tiny floats that are slow to multiply.
    if (1 - cut_ == 1) cut_ = 0;
    gains_[count_ % gains_.size()] = 1 - cut_;
    ++count_;

    const auto& leaving = frames_[count_ % frames_.size()];
    const float gain = std::accumulate(gains_.begin(), gains_.end(), 0.f) / kLookAhead;
    samples[i] = leaving[0] * gain;
    samples[i + 1] = leaving[1] * gain;
    least = std::min(least, gain);
  }
  noteGain(least);
}

float Limiter::takeLeastGain() {
  return leastGain.exchange(1, std::memory_order_relaxed);
}

}  // namespace engine
