#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <latch>
#include <random>
#include <set>
#include <thread>

#include "engine/audio/Glide.h"
#include "engine/audio/Limiter.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/Assets.h"
#include "support/CapturedErrors.h"
#include "support/Driver.h"
#include "support/TempFolder.h"

// SDL_mixer keeps lists of its decoders for the whole process, which two calls that load, free or open at
// once can corrupt. Every such call in this program comes through here first, and those that come while
// another runs on some other thread are counted.
namespace {

std::atomic<int> mixerCallsNow, mixerCallsAtOnce;

/// While a call lasts. SDL_mixer may call its own functions, which count as part of the call.
struct Watch {
  Watch() {
    if (depth++ == 0 && mixerCallsNow++ > 0) ++mixerCallsAtOnce;
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  ~Watch() {
    if (--depth == 0) --mixerCallsNow;
  }

  static inline thread_local int depth = 0;
};

}  // namespace

#define WATCHED(Result, name, parameters, ...)                                              \
  extern "C" Result name parameters {                                                       \
    static auto* const next = reinterpret_cast<decltype(name)*>(::dlsym(RTLD_NEXT, #name)); \
    const Watch watch;                                                                      \
    return next(__VA_ARGS__);                                                               \
  }

WATCHED(int, Mix_Init, (int flags), flags)
WATCHED(void, Mix_Quit, ())
WATCHED(int, Mix_OpenAudioDevice,
        (int frequency, Uint16 format, int channels, int chunksize, const char* device, int allowed_changes),
        frequency, format, channels, chunksize, device, allowed_changes)
WATCHED(void, Mix_CloseAudio, ())
WATCHED(Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), src, freesrc)
WATCHED(Mix_Music*, Mix_LoadMUS, (const char* file), file)
WATCHED(void, Mix_FreeChunk, (Mix_Chunk * chunk), chunk)
WATCHED(void, Mix_FreeMusic, (Mix_Music * music), music)

#undef WATCHED

namespace engine {
namespace {

/// A folder with no sounds, so that a device decodes nothing ahead: a test's own calls to SDL_mixer then
/// never run beside the device's.
const std::filesystem::path kNoSounds = builtAssets() / "none";

std::unique_ptr<MixerDevice> openWithDriver(const char* driver,
                                            const std::function<void()>& beforeOpening = {},
                                            const std::filesystem::path& folder = kNoSounds) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return openAudioDevice(folder, beforeOpening);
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
/// An assertion that fails in `play` ends `play` alone, so the test must look for it afterwards.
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

/// What `device` says of the sounds that it could not play, for the message of a step that fails.
std::string whyNot(AudioDevice& device) {
  std::string why;
  for (const auto& [file, reason] : device.takeFailures()) why += "\n" + file.string() + ": " + reason;
  return why;
}

/// The samples of `file` as SDL_mixer decodes it for the device that is open.
void decodeBySdlMixer(const std::filesystem::path& file, std::vector<float>& samples) {
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  ASSERT_TRUE(chunk) << file << ": " << Mix_GetError();
  const auto* first = reinterpret_cast<const float*>(chunk->abuf);
  samples.assign(first, first + chunk->alen / sizeof(float));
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

/// A tune of one note, as a MIDI file has it.
std::string midiTune() {
  using namespace std::string_literals;
  return "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x0c\0\x90\x3c\x40\x60\x80\x3c\x40\0\xff\x2f\0"s;
}

TEST(MixerDeviceTest, ADamagedFileFailsToLoad) {
  const auto device = openWithDriver("dummy");
  ASSERT_TRUE(device->awaitOpening());
  const TempFolder folder;
  for (const auto& file :
       {folder / "absent.mp3", folder.write("empty.mp3", ""), folder.write("short.mp3", "ID3\x04"),
        folder.write("text.mp3", std::string(5000, 'x')),
        folder.write("stub.mp3", contentsOf(kEffect).substr(0, 60)), folder.write("tune.mp3", midiTune())}) {
    EXPECT_FALSE(device->playEffect(file, {})) << file;
    EXPECT_FALSE(device->playMusic(file, true)) << file;
  }
}

/// Sound files of a test's own, played by name.
struct SoundFiles {
  SoundFiles() {
    folder.write("Cut.mp3", contentsOf(kEffect).substr(0, 60));
    folder.write("Words.mp3", std::string(5000, 'x'));
    folder.write("Tune.mp3", midiTune());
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
    audio.playEffect("Tune.mp3");
    audio.endFrame(0);
  }
  // SDL_mixer's own words for what it takes for MP3, and the system's.
  EXPECT_EQ(errors.take(),
            "Cut.mp3: Unrecognized audio format\n"
            "Words.mp3: it is not an MP3 file\n"
            "Absent.mp3: no such file\n"
            "Folder.mp3: cannot be read: Is a directory\n"
            "Tune.mp3: it is not an MP3 file\n");
  EXPECT_EQ(files.assets.missing(),
            (std::set<std::string>{"Absent.mp3", "Cut.mp3", "Folder.mp3", "Tune.mp3", "Words.mp3"}));
}

TEST(MixerDeviceTest, MusicAndEffectsReachTheSpeakersJustAsTheirFilesHaveThem) {
  const auto start = [](const std::vector<float>& samples) {
    return std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.001f; });
  };
  for (const bool music : {false, true}) {
    const auto& file = music ? kMusic : kEffect;
    std::vector<float> decoded;
    const auto heard = recorded(0.5f, [&](AudioDevice& device, const Speakers&) {
      ASSERT_NO_FATAL_FAILURE(decodeBySdlMixer(file, decoded));
      ASSERT_TRUE(music ? device.playMusic(file, false) : device.playEffect(file, {})) << whyNot(device);
    });
    if (HasFatalFailure()) return;  // A step of the play has said what failed.
    // All of the effect, and as much of the music as was heard before it glided out as the device went:
    // the last blocks were mixed after it had been stopped.
    const auto beforeTheEnd = heard.cend() - 2 * 3 * kBlockFrames;
    const auto length = std::min(beforeTheEnd - start(heard), decoded.cend() - start(decoded));
    ASSERT_GT(length, 44100 * 2 / 10) << file;
    EXPECT_TRUE(std::equal(start(decoded), start(decoded) + length, start(heard))) << file;
  }
}

TEST(MixerDeviceTest, TheLoudestTuneUnderTheLoudestEffectsIsHeldUnderFullScale) {
  // The loudest tune and the three loudest effects, as tools/measure_sound.py finds them.
  const auto heard = recorded(2, [](AudioDevice& device, const Speakers&) {
    const auto effects = {"Audio_bomb.mp3", "Audio_lazer.mp3", "Audio_tint_2.mp3"};
    for (const auto* effect : effects)
      ASSERT_TRUE(device.preloadEffect(builtAssets() / effect)) << whyNot(device);
    ASSERT_TRUE(device.playMusic(builtAssets() / "Audio_sunset_route.mp3", true)) << whyNot(device);
    for (const auto* effect : effects)
      ASSERT_TRUE(device.playEffect(builtAssets() / effect, {})) << whyNot(device);
  });
  if (HasFatalFailure()) return;  // A step of the play has said what failed.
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

/// The largest step between two frames on one side, from `frame` on.
float steepestStepFrom(const std::vector<float>& samples, std::size_t frame) {
  float steepest = 0;
  for (std::size_t i = 2 * frame; i + 2 < samples.size(); ++i)
    steepest = std::max(steepest, std::abs(samples[i + 2] - samples[i]));
  return steepest;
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
    if (HasFatalFailure()) return;  // A step of the play has said what failed.
    // It is heard up to the stop, and after it for no longer than a block that was on its way and the glide.
    const std::size_t end = endOf(heard);
    EXPECT_GT(end, beforeStop);
    EXPECT_LT(end, afterStop + 2 * kBlockFrames + glide + Limiter::kLookAhead);
    EXPECT_LT(steepestStepFrom(heard, end - glide - 1), 0.01f) << "it stops with a click";
  }
}

TEST(MixerDeviceTest, WhatPlaysWhenTheDeviceGoesGlidesOut) {
  const TempFolder folder;
  const auto held = heldLevel(folder, 2);
  // What still plays, or what has just been stopped, whose glide is still to be handed on.
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "stopped just before" : "still playing");
    const auto heard = recorded(0, [&](AudioDevice& device, const Speakers& speakers) {
      ASSERT_TRUE(device.playMusic(held, true)) << whyNot(device);
      ASSERT_TRUE(device.playEffect(held, {.loop = true})) << whyNot(device);
      speakers.wait(0.3f);
      if (!stopped) return;
      device.stopMusic();
      device.stopAllEffects();
    });
    if (HasFatalFailure()) return;  // A step of the play has said what failed.
    // What was handed on last comes down to silence without a click.
    ASSERT_GT(heard.size(), 8u * kBlockFrames);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_LT(steepestStepFrom(heard, heard.size() / 2 - 2 * kBlockFrames), 0.01f) << "it ends with a click";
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
      ASSERT_NO_FATAL_FAILURE(decodeBySdlMixer(file, decoded));
      ASSERT_TRUE(afterMusic ? device.playMusic(held, true) : device.playEffect(held, {.loop = true}))
          << whyNot(device);
      speakers.wait(0.2f);
      beforeStop = speakers.frames();
      stop(device);
      ASSERT_TRUE(music ? device.playMusic(file, false) : device.playEffect(file, {})) << whyNot(device);
      afterStart = speakers.frames();
    });
    if (HasFatalFailure()) return;  // A step of the play has said what failed.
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

TEST(MixerDeviceTest, DeviceAfterDeviceOpensPlaysAndClosesLeavingNothingBehind) {
  for (int i = 0; i < 50; ++i) {
    const auto device = openWithDriver("dummy");
    ASSERT_TRUE(device->awaitOpening());
    ASSERT_TRUE(device->playEffect(kEffect, {}));
  }
  // What opens SDL_mixer next, and does not know the device, has it mix some blocks.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kBlockFrames, nullptr, 0), 0) << Mix_GetError();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(MixerDeviceTest, TheGamePlaysAllItLikesWhileTheDeviceDecodesAhead) {
  // Many effects to decode ahead, and what the game plays meanwhile: music, and effects of its own, which
  // it decodes itself. Some files are of other kinds, or damaged, and have SDL_mixer open decoders of their
  // own. Each round opens a device of its own.
  const TempFolder ahead;
  const TempFolder own;
  const std::string effect = contentsOf(kEffect);
  std::minstd_rand random;
  std::string noise(4000, 0);
  std::ranges::generate(noise, [&random] { return static_cast<char>(random()); });
  const std::vector damaged = {ahead.write("Words.mp3", std::string(5000, 'x')),
                               ahead.write("Tune.mp3", midiTune()),
                               own.write("Noise.bin", noise),
                               own.write("Vorbis.ogg", "OggS" + noise),
                               own.write("Lossless.flac", "fLaC" + noise),
                               own.write("Cut.mp3", effect.substr(0, 60))};
  for (int i = 0; i < 60; ++i) ahead.write("Ahead" + std::to_string(i) + ".mp3", effect);
  const auto held = heldLevel(own, 0.1f);
  const std::filesystem::path musics[] = {kMusic, builtAssets() / "Audio_the_dojo.mp3"};
  const int atOnce = mixerCallsAtOnce;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    const auto device = openWithDriver("dummy", {}, ahead.path());
    ASSERT_TRUE(device->awaitOpening());
    // A failure may be named by a later call.
    std::set<std::filesystem::path> failed;
    const auto takeFailures = [&] {
      for (const auto& [file, why] : device->takeFailures()) failed.insert(file);
    };
    // Each damaged file is played for the last time after the last stop, which would drop it if it came
    // first.
    for (std::size_t i = 0; i < 4 * damaged.size(); ++i) {
      if (i % damaged.size() == 0) device->stopAllEffects();
      if (i % 8 == 7) device->stopMusic();
      const auto name = "Own" + std::to_string(round) + "_" + std::to_string(i) + ".mp3";
      EXPECT_TRUE(device->playEffect(own.write(name, effect), {}));
      EXPECT_TRUE(device->playEffect(held, {}));
      device->playEffect(damaged[i % damaged.size()], {});
      if (i % 4 == 0) {
        EXPECT_TRUE(device->playMusic(musics[i / 4 % 2], true));
      }
      takeFailures();
    }
    for (int wait = 0; wait < 10'000 && failed.size() < damaged.size(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      takeFailures();
    }
    EXPECT_EQ(failed, std::set(damaged.begin(), damaged.end()));
  }
  EXPECT_EQ(mixerCallsAtOnce - atOnce, 0) << "SDL_mixer loaded, freed or opened on two threads at once";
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
            "Words.mp3: it is not an MP3 file\n"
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
