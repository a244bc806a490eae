#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kPeriod = 100;  // Frames of a tone at 441 Hz.
const float kMinusOneDb = std::pow(10.f, -1 / 20.f);

/// A stretch of tone at its own peak on each side.
struct Stretch {
  float seconds;
  float left;
  float right;
};

int frameAt(float seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

/// Stereo frames of a tone, a cosine on the left and a sine on the right: the two sides differ, and they
/// are never silent together, so the gain that a frame was given can be read from it.
std::vector<float> tone(const std::vector<Stretch>& stretches) {
  std::vector<float> samples;
  for (const auto& [seconds, left, right] : stretches) {
    for (int i = 0; i < frameAt(seconds); ++i) {
      const float phase =
          2 * std::numbers::pi_v<float> * static_cast<float>(samples.size() / 2 % kPeriod) / kPeriod;
      samples.insert(samples.end(), {left * std::cos(phase), right * std::sin(phase)});
    }
  }
  return samples;
}

/// What the limiter makes of sounds at the levels in `heard`, mixed as the game mixes them, and handed to
/// it in blocks of the sizes given, then in one.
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

/// The gain that each frame of `heard` was given on its way out, whatever the channels.
std::vector<float> gainsOf(const std::vector<float>& heard, const std::vector<float>& out) {
  std::vector<float> gains;
  for (std::size_t i = 0; i + 2 * Limiter::kLookAhead < out.size(); i += 2) {
    const std::size_t leaving = i + 2 * Limiter::kLookAhead;
    gains.push_back(std::hypot(out[leaving], out[leaving + 1]) / std::hypot(heard[i], heard[i + 1]));
  }
  return gains;
}

float peakOf(std::span<const float> samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

struct Signal {
  const char* name;
  std::vector<Stretch> stretches;
  float peak;  ///< Of what comes out, to within 0.1 %.
  /// (second, gain): the gain that the frame heard at that second must have been given, to within 0.01.
  std::vector<std::pair<float, float>> gains;
  /// The second from which on the sound must come out exactly as it went in.
  std::optional<float> unchangedFrom;
};

// After the burst the cut comes back as a limiter's should: to 1 - (1 - ceiling / 3) e^(-t / 0.15 s) at t
// after it.
const Signal kSignals[] = {
    {"just under the ceiling", {{0.5f, 0.89f, 0.89f}}, 0.89f, {}, 0},
    {"just over the ceiling", {{0.5f, 0.9f, 0.9f}}, kMinusOneDb, {}, {}},
    {"loud on the right alone", {{0.5f, 0.3f, 3}}, kMinusOneDb, {{0.25f, kMinusOneDb / 3}}, {}},
    {"loud on the left alone", {{0.5f, 3, 0.3f}}, kMinusOneDb, {{0.25f, kMinusOneDb / 3}}, {}},
    // One frame far over, as when every channel starts at once at its peak.
    {"a click",
     {{0.5f, 0.5f, 0.5f}, {1.f / kRate, 40, 40}, {0.5f, 0.5f, 0.5f}},
     kMinusOneDb,
     {{0.25f, 1}},
     {}},
    {"a burst, then quiet",
     {{0.2f, 0.5f, 0.5f}, {0.3f, 3, 3}, {4, 0.5f, 0.5f}},
     kMinusOneDb,
     {{0.1f, 1}, {0.4f, kMinusOneDb / 3}, {0.55f, 0.496f}, {0.65f, 0.741f}, {0.95f, 0.965f}},
     4},
};

TEST(LimiterTest, KeepsEachSignalUnderMinusOneDecibelSmoothlyAndLetsItGoAgain) {
  for (const Signal& signal : kSignals) {
    SCOPED_TRACE(signal.name);
    const auto heard = tone(signal.stretches);
    Limiter::takeLeastGain();
    const auto out = limited(heard);
    const float leastGain = Limiter::takeLeastGain();
    EXPECT_EQ(Limiter::takeLeastGain(), 1) << "it is told twice";
    // However the sound is cut into blocks, the same comes out.
    EXPECT_EQ(limited(heard, {1, 7, 1024, 333, 4096}), out);

    EXPECT_LE(peakOf(out), kMinusOneDb);
    // Nor is any frame let over the limiter's own ceiling, by more than the rounding of its gain.
    EXPECT_LE(peakOf(out), Limiter::kCeiling * (1 + 1e-5f));
    EXPECT_NEAR(peakOf(out), signal.peak, signal.peak * 0.001f);

    const auto gains = gainsOf(heard, out);
    float steepest = 0;
    for (std::size_t i = 1; i < gains.size(); ++i)
      steepest = std::max(steepest, std::abs(gains[i] - gains[i - 1]));
    EXPECT_LT(steepest, 0.02f) << "the gain jumps";
    EXPECT_NEAR(leastGain, std::ranges::min(gains), 1e-4f) << "the least gain is not told";
    // Both sides are turned down together, and a tone turned down keeps its shape.
    for (std::size_t i = 0; i < gains.size(); ++i) {
      const std::size_t leaving = 2 * (i + Limiter::kLookAhead);
      ASSERT_NEAR(out[leaving], heard[2 * i] * gains[i], 1e-5f) << i;
      ASSERT_NEAR(out[leaving + 1], heard[2 * i + 1] * gains[i], 1e-5f) << i;
    }
    for (const auto& [second, gain] : signal.gains)
      EXPECT_NEAR(gains[frameAt(second)], gain, 0.01f) << second;

    if (signal.unchangedFrom) {
      for (int i = 0; i < 2 * Limiter::kLookAhead; ++i) ASSERT_EQ(out[i], 0) << i;
      for (std::size_t i = 2 * frameAt(*signal.unchangedFrom); i + 2 * Limiter::kLookAhead < out.size(); ++i)
        ASSERT_EQ(out[i + 2 * Limiter::kLookAhead], heard[i]) << i;
    }
  }
}

}  // namespace
}  // namespace engine
