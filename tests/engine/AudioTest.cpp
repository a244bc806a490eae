#include "engine/audio/Audio.h"

#include "support/EngineFixture.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view kJump = "Audio_jump.mp3";
constexpr std::string_view kGold = "Audio_gold.mp3";
constexpr std::string_view kMiss = "Audio_miss.mp3";

class Bursts : public EngineFixture {
 protected:
  /// What the device has been given since the last call, and at what gains.
  std::pair<Names, std::vector<float>> taken() {
    return {std::exchange(sound.effects, {}), std::exchange(sound.gains, {})};
  }
  static void play(std::string_view file, int times = 1, bool loop = false) {
    for (int i = 0; i < times; ++i) audio().playEffect(file, {.loop = loop});
  }
  /// Each frame's effects have some time to fade before the next.
  void framesOf(float seconds) { frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }
};

TEST_F(Bursts, CopiesInOneFrameAreHeardOnceAndDifferentEffectsShareTheRoomOfOne) {
  play(kGold, 12);
  EXPECT_TRUE(sound.effects.empty()) << "heard before the frame ended";
  frames();
  EXPECT_EQ(taken(), (std::pair<Names, std::vector<float>>{{"Audio_gold.mp3"}, {1}}));

  framesOf(Audio::kCrowdSeconds);
  play(kJump);
  play(kMiss, 4);
  play(kGold);
  frames();
  const auto [effects, gains] = taken();
  EXPECT_EQ(effects, (Names{"Audio_jump.mp3", "Audio_miss.mp3", "Audio_gold.mp3"}));
  for (const float gain : gains) EXPECT_NEAR(gain, 1.f / 3, 1e-5f);
}

TEST_F(Bursts, OneThatLoopsIsNoCopyOfOneThatDoesNotAndKeepsItsLevel) {
  // It goes on after the other, which shares the room with it as with a copy.
  play(kJump, 2, true);
  play(kJump);
  frames();
  const auto [effects, gains] = taken();
  EXPECT_EQ(effects, (Names{"Audio_jump.mp3", "Audio_jump.mp3"}));
  EXPECT_EQ(sound.loops, Names{"Audio_jump.mp3"});
  EXPECT_EQ(gains[0], 1);
  EXPECT_NEAR(gains[1], 1.f / 3, 1e-5f);
}

TEST_F(Bursts, AnEffectShortlyAfterOthersSharesWithThemTheLessTheLongerAgoTheyStarted) {
  struct Case {
    const char* what;
    std::string_view later;
    float after;  ///< Seconds after a start of each of `kJump` and `kGold`.
    float gain;
  };
  // Half the crowding time after two others: each counts a half, and a copy twice as much.
  const Case cases[] = {
      {"another effect", kMiss, 0.1f, 1 / (1 + 0.5f + 0.5f)},
      {"a copy", kGold, 0.1f, 1 / (1 + 0.5f + 1)},
      {"an effect long after", kMiss, Audio::kCrowdSeconds, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    framesOf(Audio::kCrowdSeconds);
    play(kJump);
    play(kGold);
    framesOf(test.after);
    taken();
    play(test.later);
    frames();
    const auto [effects, gains] = taken();
    ASSERT_EQ(effects, Names{std::string(test.later)});
    EXPECT_NEAR(gains[0], test.gain, 1e-4f);
  }
}

TEST_F(Bursts, AStopSilencesWhatWasAskedForInTheSameFrameAndWhatItStopsCrowdsNoOther) {
  play(kJump);
  frames();
  play(kMiss);
  audio().stopAllEffects();
  play(kGold);
  frames();
  EXPECT_EQ(taken(), (std::pair<Names, std::vector<float>>{{"Audio_jump.mp3", "Audio_gold.mp3"}, {1, 1}}));
}

}  // namespace
}  // namespace engine
