#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <latch>
#include <thread>

#include "engine/audio/Limiter.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/Assets.h"
#include "support/CapturedErrors.h"
#include "support/Driver.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

std::unique_ptr<MixerDevice> openWithDriver(const char* driver,
                                            const std::function<void()>& beforeOpening = {}) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return openAudioDevice(builtAssets(), beforeOpening);
}

const std::filesystem::path kEffect = builtAssets() / "Audio_jump.mp3";
const std::filesystem::path kMusic = builtAssets() / "Audio_clouds_castle.mp3";

/// Stereo frames as the speakers would get them, from the start of `play` on for about `seconds`.
std::vector<float> recorded(float seconds, const std::function<void(AudioDevice&)>& play) {
  const TempFolder folder;
  const auto file = folder / "speakers.raw";
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    const auto device = openWithDriver("disk");
    EXPECT_TRUE(device->awaitOpening());
    play(*device);
    std::error_code error;
    const auto wanted = std::filesystem::file_size(file, error) + std::uintmax_t(seconds * 44100) * 8;
    for (int wait = 0; wait < 1000 && std::filesystem::file_size(file, error) < wanted; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::unsetenv("SDL_DISKAUDIOFILE");
  const std::string bytes = contentsOf(file);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

float peakOf(const std::vector<float>& samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(MixerDeviceTest, EffectsOverlapAndStopApartFromTheMusic) {
  const auto device = openWithDriver("dummy");
  ASSERT_TRUE(device->awaitOpening());
  ASSERT_TRUE(device->playMusic(kMusic, true));
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(device->playEffect(kEffect, {.loop = true}));
  EXPECT_EQ(Mix_Playing(-1), 20);
  device->stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(Mix_PlayingMusic());
  device->stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(MixerDeviceTest, ADamagedFileFailsToLoad) {
  const auto device = openWithDriver("dummy");
  ASSERT_TRUE(device->awaitOpening());
  const TempFolder folder;
  for (const auto& file :
       {folder / "absent.mp3", folder.write("empty.mp3", ""), folder.write("short.mp3", "ID3\x04"),
        folder.write("text.mp3", std::string(5000, 'x')),
        folder.write("stub.mp3", contentsOf(kEffect).substr(0, 60))}) {
    EXPECT_FALSE(device->playEffect(file, {})) << file;
    EXPECT_FALSE(device->playMusic(file, true)) << file;
  }
}

/// Sound files of a test's own, played by name.
struct SoundFiles {
  SoundFiles() {
    folder.write("Cut.mp3", contentsOf(kEffect).substr(0, 60));
    folder.write("Words.mp3", std::string(5000, 'x'));
  }

  TempFolder folder;
  NullRenderer renderer;
  Assets assets{folder.path(), renderer};
};

TEST(MixerDeviceTest, ASoundThatDoesNotLoadIsNamedOnceWithWhy) {
  const auto device = openWithDriver("dummy");
  ASSERT_TRUE(device->awaitOpening());
  SoundFiles files;
  Audio audio(*device, files.assets);
  CapturedErrors errors;
  for (int i = 0; i < 2; ++i) {
    audio.playEffect("Cut.mp3");
    audio.preloadEffect("Cut.mp3");
    audio.playMusic("Words.mp3", true);
    audio.playMusic("Absent.mp3", true);
  }
  // SDL_mixer's own words.
  EXPECT_EQ(errors.take(),
            "Cut.mp3: Unrecognized audio format\n"
            "Words.mp3: mpg123_getformat: Message: I am done with this track.\n"
            "Absent.mp3: no such file\n");
  EXPECT_EQ(files.assets.missing(), (std::set<std::string>{"Absent.mp3", "Cut.mp3", "Words.mp3"}));
}

TEST(MixerDeviceTest, MusicAndEffectsReachTheSpeakersJustAsTheirFilesHaveThem) {
  const auto start = [](const std::vector<float>& samples) {
    return std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.001f; });
  };
  for (const bool music : {false, true}) {
    const auto& file = music ? kMusic : kEffect;
    std::vector<float> decoded;
    const auto heard = recorded(0.5f, [&](AudioDevice& device) {
      const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
      ASSERT_TRUE(chunk);
      const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
      decoded.assign(samples, samples + chunk->alen / sizeof(float));
      ASSERT_TRUE(music ? device.playMusic(file, false) : device.playEffect(file, {}));
    });
    // All of the effect, and as much of the music as was heard.
    const auto length = std::min(heard.cend() - start(heard), decoded.cend() - start(decoded));
    ASSERT_GT(length, 44100 * 2 / 10) << file;
    EXPECT_TRUE(std::equal(start(decoded), start(decoded) + length, start(heard))) << file;
  }
}

TEST(MixerDeviceTest, TheLoudestTuneUnderTheLoudestEffectsIsHeldUnderFullScale) {
  // The loudest tune and the three loudest effects, as tools/measure_sound.py finds them.
  const auto heard = recorded(2, [](AudioDevice& device) {
    const auto effects = {"Audio_bomb.mp3", "Audio_lazer.mp3", "Audio_tint_2.mp3"};
    for (const auto* effect : effects) ASSERT_TRUE(device.preloadEffect(builtAssets() / effect));
    ASSERT_TRUE(device.playMusic(builtAssets() / "Audio_sunset_route.mp3", true));
    for (const auto* effect : effects) ASSERT_TRUE(device.playEffect(builtAssets() / effect, {}));
  });
  EXPECT_LE(peakOf(heard), Limiter::kCeiling * 1.0001f);
  EXPECT_GT(peakOf(heard), Limiter::kCeiling * 0.95f);
}

TEST(MixerDeviceTest, WithoutADeviceAllPlaysSilently) {
  const auto device = openWithDriver("no such driver");
  EXPECT_TRUE(device->playEffect(kEffect, {.loop = true}));
  EXPECT_FALSE(device->awaitOpening());
  EXPECT_TRUE(device->playEffect(kEffect, {}));
  EXPECT_TRUE(device->playMusic(kMusic, true));
}

/// The device opens only when the test says so.
struct SlowDeviceTest : testing::Test {
  ~SlowDeviceTest() override { letItOpen(); }
  void letItOpen() {
    if (!opened.test_and_set()) opening.count_down();
  }

  std::latch opening{1};
  std::atomic_flag opened;
  std::unique_ptr<MixerDevice> device = openWithDriver("dummy", [this] { opening.wait(); });
};

TEST_F(SlowDeviceTest, WhatIsPlayedMeanwhileWaitsAndWhatIsStoppedIsNeverHeard) {
  EXPECT_TRUE(device->playMusic(kMusic, false));
  device->stopMusic();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(device->playEffect(kEffect, {.loop = true}));
  device->stopAllEffects();
  EXPECT_TRUE(device->playEffect(kEffect, {.loop = true}));
  EXPECT_TRUE(device->playMusic(kMusic, true));
  EXPECT_FALSE(device->playEffect(builtAssets() / "absent.mp3", {}));
  EXPECT_TRUE(device->preloadEffect(kEffect));
  letItOpen();
  ASSERT_TRUE(device->awaitOpening());
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(SlowDeviceTest, ASoundThatFailsAfterItWaitedIsNamedByTheNextCall) {
  SoundFiles files;
  Audio audio(*device, files.assets);
  CapturedErrors errors;
  audio.playMusic("Words.mp3", true);
  audio.playEffect("Cut.mp3");
  audio.playEffect("Absent.mp3");
  EXPECT_EQ(errors.take(), "Absent.mp3: no such file\n");
  letItOpen();
  ASSERT_TRUE(device->awaitOpening());
  audio.stopAllEffects();
  audio.preloadMusic("Words.mp3");
  EXPECT_EQ(errors.take(),
            "Words.mp3: mpg123_getformat: Message: I am done with this track.\n"
            "Cut.mp3: Unrecognized audio format\n");
}

TEST_F(SlowDeviceTest, OneThatGoesBeforeItHasOpenedLeavesQuietly) {
  device->playMusic(kMusic, true);
  device->playEffect(kEffect, {});
  letItOpen();
  device.reset();
  EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace engine
