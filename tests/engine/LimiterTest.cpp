#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kPeriod = 100;  // Frames of a tone at 441 Hz.

/// Stereo frames of a tone, as loud as each stretch of (frames, peak) says.
std::vector<float> tone(std::initializer_list<std::pair<int, float>> stretches) {
  std::vector<float> samples;
  for (const auto& [frames, peak] : stretches) {
    for (int i = 0; i < frames; ++i) {
      const auto t = static_cast<float>(samples.size() / 2 % kPeriod) / kPeriod;
      const float sample = peak * std::sin(2 * std::numbers::pi_v<float> * t);
      samples.insert(samples.end(), {sample, -sample});
    }
  }
  return samples;
}

/// What the limiter makes of sounds at the levels in `heard`, mixed as the game mixes them.
std::vector<float> limited(const std::vector<float>& heard, std::initializer_list<std::size_t> blocks = {}) {
  std::vector<float> samples = heard;
  for (float& sample : samples) sample /= Limiter::kHeadroom;
  Limiter limiter(kRate);
  std::span rest(samples);
  for (const std::size_t frames : blocks) {
    limiter.process(rest.first(2 * frames));
    rest = rest.subspan(2 * frames);
  }
  limiter.process(rest);
  return samples;
}

float peakOf(std::span<const float> samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(LimiterTest, BelowTheCeilingASoundComesOutAsItWentInALittleLater) {
  const auto heard = tone({{kRate / 2, 0.85f}});
  const auto out = limited(heard);
  for (int i = 0; i < 2 * Limiter::kLookAhead; ++i) ASSERT_EQ(out[i], 0) << i;
  for (std::size_t i = 2 * Limiter::kLookAhead; i < out.size(); ++i)
    ASSERT_EQ(out[i], heard[i - 2 * Limiter::kLookAhead]) << i;
}

TEST(LimiterTest, APileUpIsTurnedDownToTheCeilingInShapeAndLetGoAfterwards) {
  const int quiet = kRate / 5, loud = kRate / 3, after = kRate;
  const auto heard = tone({{quiet, 0.5f}, {loud, 3.f}, {after, 0.5f}});
  const auto out = limited(heard);
  // However the sound is cut into blocks, the same comes out.
  EXPECT_EQ(limited(heard, {1, 7, 1024, 333, 4096}), out);

  EXPECT_LE(peakOf(out), Limiter::kCeiling * 1.0001f);
  const std::span middle = std::span(out).subspan(2 * (quiet + loud / 2), 2 * kPeriod);
  EXPECT_GT(peakOf(middle), Limiter::kCeiling * 0.99f);
  // A tone turned down, not one with its tops cut off.
  double power = 0;
  for (const float sample : middle) power += sample * sample;
  EXPECT_NEAR(std::sqrt(power / middle.size()) / peakOf(middle), std::numbers::sqrt2 / 2, 0.01);

  const std::span end = std::span(out).last(2 * kPeriod);
  EXPECT_NEAR(peakOf(end), 0.5f, 0.001f);
}

}  // namespace
}  // namespace engine
