#include "engine/audio/Glide.h"

#include <cmath>
#include <numbers>

namespace engine {

Glide::Glide(int sampleRate)
    : shape_(static_cast<std::size_t>(kSeconds * static_cast<float>(sampleRate))), done_(shape_.size()) {
  // Half a cosine, which leaves and arrives level, so that the glide itself makes no click.
  const auto frames = static_cast<float>(shape_.size());
  for (std::size_t i = 0; i < shape_.size(); ++i)
    shape_[i] = (1 + std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / frames)) / 2;
}

void Glide::process(std::span<float> samples) {
  if (samples.size() < 2) return;
  if (isCut_.exchange(false)) {
    // What is left of an earlier glide is in the last frame already, and so in the new step.
    step_ = {last_[0] - samples[0], last_[1] - samples[1]};
    done_ = 0;
  }
  for (std::size_t i = 0; i + 1 < samples.size() && done_ < shape_.size(); i += 2, ++done_) {
    samples[i] += step_[0] * shape_[done_];
    samples[i + 1] += step_[1] * shape_[done_];
  }
  last_ = {samples[samples.size() / 2 * 2 - 2], samples[samples.size() / 2 * 2 - 1]};
}

}  // namespace engine
