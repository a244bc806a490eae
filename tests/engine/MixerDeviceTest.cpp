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

#include "engine/audio/Glide.h"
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

constexpr int kRate = 44100;
constexpr int kBlockFrames = 1024;

/// What the speakers have been given so far.
class Speakers {
 public:
  explicit Speakers(std::filesystem::path file) : file_(std::move(file)) {}

  std::size_t frames() const {
    std::error_code error;
    return std::filesystem::file_size(file_, error) / 8;
  }
  /// Until they have been given `seconds` more.
  void wait(float seconds) const {
    const std::size_t wanted = frames() + static_cast<std::size_t>(seconds * kRate);
    for (int wait = 0; wait < 1000 && frames() < wanted; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

 private:
  std::filesystem::path file_;
};

/// Stereo frames as the speakers would get them, from the start of `play` on for about `seconds` after it.
std::vector<float> recorded(float seconds, const std::function<void(AudioDevice&, const Speakers&)>& play) {
  const TempFolder folder;
  const auto file = folder / "speakers.raw";
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    const auto device = openWithDriver("disk");
    EXPECT_TRUE(device->awaitOpening());
    const Speakers speakers(file);
    play(*device, speakers);
    speakers.wait(seconds);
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
    std::filesystem::create_directory(folder / "Folder.mp3");  // Read, it fails as a file of mode 000 does.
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
    audio.playEffect("Folder.mp3");
    audio.endFrame(0);
  }
  // SDL_mixer's own words, and the system's.
  EXPECT_EQ(errors.take(),
            "Cut.mp3: Unrecognized audio format\n"
            "Words.mp3: mpg123_getformat: Message: I am done with this track.\n"
            "Absent.mp3: no such file\n"
            "Folder.mp3: cannot be read: Is a directory\n");
  EXPECT_EQ(files.assets.missing(),
            (std::set<std::string>{"Absent.mp3", "Cut.mp3", "Folder.mp3", "Words.mp3"}));
}

TEST(MixerDeviceTest, MusicAndEffectsReachTheSpeakersJustAsTheirFilesHaveThem) {
  const auto start = [](const std::vector<float>& samples) {
    return std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.001f; });
  };
  for (const bool music : {false, true}) {
    const auto& file = music ? kMusic : kEffect;
    std::vector<float> decoded;
    const auto heard = recorded(0.5f, [&](AudioDevice& device, const Speakers&) {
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
  const auto heard = recorded(2, [](AudioDevice& device, const Speakers&) {
    const auto effects = {"Audio_bomb.mp3", "Audio_lazer.mp3", "Audio_tint_2.mp3"};
    for (const auto* effect : effects) ASSERT_TRUE(device.preloadEffect(builtAssets() / effect));
    ASSERT_TRUE(device.playMusic(builtAssets() / "Audio_sunset_route.mp3", true));
    for (const auto* effect : effects) ASSERT_TRUE(device.playEffect(builtAssets() / effect, {}));
  });
  EXPECT_LE(peakOf(heard), Limiter::kCeiling * 1.0001f);
  EXPECT_GT(peakOf(heard), Limiter::kCeiling * 0.95f);
}

/// A sound that holds one level on both sides for as long as it plays, so that a sound cut off with a step
/// would step from that level, wherever it is cut.
std::filesystem::path heldLevel(const TempFolder& folder, float seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::string wav;
  const auto put = [&wav](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(value >> (8 * i) & 0xff));
  };
  wav += "RIFF";
  put(36 + frames * 4, 4);
  wav += "WAVEfmt ";
  for (const auto& [value, bytes] :
       {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {44100u, 4}, {44100u * 4, 4}, {4u, 2}, {16u, 2}})
    put(value, bytes);
  wav += "data";
  put(frames * 4, 4);
  for (std::uint32_t i = 0; i < 2 * frames; ++i) put(0x4000, 2);  // Half of full scale.
  return folder.write("held.wav", wav);
}

/// One past the last frame that is not silent.
std::size_t endOf(const std::vector<float>& samples) {
  const auto last =
      std::ranges::find_if(samples.rbegin(), samples.rend(), [](float sample) { return sample != 0; });
  return static_cast<std::size_t>(samples.rend() - last + 1) / 2;
}

TEST(MixerDeviceTest, WhatIsStoppedGlidesOutWithinAFewMillisecondsAndIsNeverHeardAgain) {
  const TempFolder folder;
  const auto held = heldLevel(folder, 2);
  const auto tune = builtAssets() / "Audio_sunset_route.mp3";
  const auto effects = {builtAssets() / "Audio_bomb.mp3", builtAssets() / "Audio_lazer.mp3",
                        builtAssets() / "Audio_tint_2.mp3"};
  const struct {
    const char* name;
    std::function<void(AudioDevice&)> play, stop;
  } stops[] = {
      {"the music", [&](AudioDevice& device) { device.playMusic(held, true); },
       [](AudioDevice& device) { device.stopMusic(); }},
      {"a pile-up of effects",
       [&](AudioDevice& device) {
         for (int i = 0; i < 3; ++i) device.playEffect(held, {.loop = true});
       },
       [](AudioDevice& device) { device.stopAllEffects(); }},
      {"the loudest tune under the loudest effects",
       [&](AudioDevice& device) {
         device.playMusic(tune, true);
         for (const auto& effect : effects) device.playEffect(effect, {});
       },
       [](AudioDevice& device) {
         device.stopAllEffects();
         device.stopMusic();
       }},
  };
  const auto glide = static_cast<std::size_t>(Glide::kSeconds * kRate);
  for (const auto& [name, play, stop] : stops) {
    SCOPED_TRACE(name);
    std::size_t beforeStop = 0, afterStop = 0;
    const auto heard = recorded(0.3f, [&](AudioDevice& device, const Speakers& speakers) {
      play(device);
      speakers.wait(0.3f);
      beforeStop = speakers.frames();
      stop(device);
      afterStop = speakers.frames();
    });
    // It is heard up to the stop, and after it for no longer than a block that was on its way and the glide.
    const std::size_t end = endOf(heard);
    EXPECT_GT(end, beforeStop);
    EXPECT_LT(end, afterStop + 2 * kBlockFrames + glide + Limiter::kLookAhead);
    float steepest = 0;
    for (std::size_t i = 2 * (end - glide - 1); i < heard.size() - 2; ++i)
      steepest = std::max(steepest, std::abs(heard[i + 2] - heard[i]));
    EXPECT_LT(steepest, 0.01f) << "it stops with a click";
  }
}

TEST(MixerDeviceTest, WhatIsPlayedRightAfterAStopIsHeardFromItsStart) {
  const TempFolder folder;
  const auto held = heldLevel(folder, 2);
  const struct {
    const char* name;
    bool afterMusic;
    std::function<void(AudioDevice&)> stop;
    bool music;
  } cases[] = {
      {"an effect after all effects", false, [](AudioDevice& device) { device.stopAllEffects(); }, false},
      {"an effect after the music", true, [](AudioDevice& device) { device.stopMusic(); }, false},
      {"a music in place of another", true, [](AudioDevice&) {}, true},
  };
  for (const auto& [name, afterMusic, stop, music] : cases) {
    SCOPED_TRACE(name);
    const auto& file = music ? kMusic : kEffect;
    std::vector<float> decoded;
    std::size_t beforeStop = 0, afterStart = 0;
    const auto heard = recorded(0.5f, [&](AudioDevice& device, const Speakers& speakers) {
      const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
      ASSERT_TRUE(chunk);
      const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
      decoded.assign(samples, samples + chunk->alen / sizeof(float));
      ASSERT_TRUE(afterMusic ? device.playMusic(held, true) : device.playEffect(held, {.loop = true}));
      speakers.wait(0.2f);
      beforeStop = speakers.frames();
      stop(device);
      ASSERT_TRUE(music ? device.playMusic(file, false) : device.playEffect(file, {}));
      afterStart = speakers.frames();
    });
    // Once the glide is over, all of it as its file has it, from where it starts. What the glide carried
    // over may have made the limiter turn it down a little for a moment.
    const auto glide = static_cast<std::size_t>(Glide::kSeconds * kRate);
    const std::size_t length = std::min<std::size_t>(kRate / 5 * 2, decoded.size() - 2 * glide);
    const auto startsAt = [&](std::size_t frame) {
      return 2 * (frame + glide) + length <= heard.size() &&
             std::equal(decoded.begin() + 2 * glide, decoded.begin() + 2 * glide + length,
                        heard.begin() + 2 * (frame + glide), [](float given, float got) {
                          return std::abs(got - given) <= 0.1f * std::abs(given) + 1e-4f;
                        });
    };
    std::size_t start = beforeStop;
    while (start < afterStart + kRate / 10 && !startsAt(start)) ++start;
    EXPECT_TRUE(startsAt(start)) << "not heard whole, or later than 0.1 s after it was played";
  }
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

/// Counts the sounds that SDL_mixer stops, whether they end or are halted, while it lives.
struct Halts {
  Halts() {
    effects = music = 0;
    Mix_ChannelFinished([](int /*channel*/) { ++effects; });
    Mix_HookMusicFinished([] { ++music; });
  }
  Halts(const Halts&) = delete;
  Halts& operator=(const Halts&) = delete;
  ~Halts() {
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
  }

  static inline std::atomic<int> effects, music;
};

TEST_F(SlowDeviceTest, WhatIsPlayedMeanwhileWaitsAndWhatIsStoppedIsNeverHeard) {
  const Halts halts;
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
  // Had they been started, they would have been halted again.
  EXPECT_EQ(Halts::effects, 0) << "the effects that were stopped were played";
  EXPECT_EQ(Halts::music, 0) << "the music that was stopped was played";
}

TEST_F(SlowDeviceTest, ABurstThatCameMeanwhileIsCutToAsManyEffectsAsThereAreChannels) {
  // Each effect of the burst is a file of its own. Those left out never reach the device, which never even
  // reads them: damaged afterwards, they are found damaged only then. On a slow machine the first may have
  // ended by the time they are counted.
  const Halts halts;
  const TempFolder folder;
  std::vector<std::filesystem::path> burst;
  for (int i = 0; i < 60; ++i) burst.push_back(folder.write(std::to_string(i) + ".mp3", contentsOf(kEffect)));
  for (const auto& effect : burst) EXPECT_TRUE(device->playEffect(effect, {}));
  letItOpen();
  ASSERT_TRUE(device->awaitOpening());
  EXPECT_EQ(Mix_Playing(-1) + Halts::effects, 48);
  for (std::size_t i = 0; i < burst.size(); ++i) {
    folder.write(burst[i].filename().string(), "damaged");
    EXPECT_EQ(device->preloadEffect(burst[i]), i < 48) << i;
  }
}

TEST_F(SlowDeviceTest, ASoundThatFailsAfterItWaitedIsNamedByTheNextCall) {
  SoundFiles files;
  Audio audio(*device, files.assets);
  CapturedErrors errors;
  audio.playMusic("Words.mp3", true);
  audio.playEffect("Cut.mp3");
  audio.playEffect("Absent.mp3");
  audio.endFrame(0);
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
