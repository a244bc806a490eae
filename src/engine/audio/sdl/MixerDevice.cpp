#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <concepts>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/Glide.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/storage/ReadFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
constexpr SDL_AudioDeviceID kMostDevices = 16;
/// A sound at its own full volume, which leaves the limiter its headroom.
constexpr int kFullVolume = MIX_MAX_VOLUME / Limiter::kHeadroom;
/// A larger file is taken for music, which is streamed and needs no decoding ahead.
constexpr std::uintmax_t kLargestEffectBytes = 300'000;
/// What the device still hands on after its sound has been stopped, in blocks: the one with the glide, and
/// one to carry it through whatever the device itself keeps.
constexpr unsigned kBlocksOfTheLastGlide = 2;
/// Longer, and the device has stopped asking for sound.
constexpr auto kLongestGlideWait = std::chrono::milliseconds(250);

using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

void sayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

/// ALSA complains at length on stderr about a missing device. Its library comes with SDL_mixer's, and is
/// hushed alone: the device opens while the game goes on, and what the game says must still be heard.
void hushAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (void* setHandler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
    reinterpret_cast<int (*)(Handler)>(setHandler)(&sayNothing);
}

/// SDL_mixer does not say which device it opened, but that is the only one this process opens.
SDL_AudioDeviceID openedDevice() {
  for (SDL_AudioDeviceID device = 1; device <= kMostDevices; ++device)
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return device;
  return 0;
}

// Each answers whether it stopped anything.

bool haltEffects() {
  const bool wasPlaying = Mix_Playing(kAnyChannel) > 0;
  Mix_HaltChannel(kAnyChannel);
  return wasPlaying;
}

bool haltMusic() {
  const bool wasPlaying = Mix_PlayingMusic() != 0;
  Mix_HaltMusic();
  return wasPlaying;
}

bool haltAll() {
  const bool effects = haltEffects();
  return haltMusic() || effects;
}

/// SDL_mixer with its device open, if there is one. It mixes in floats, which the limiter brings back
/// up to the files' own levels.
class Output {
 public:
  Output() {
    hushAlsa();
    Mix_Init(MIX_INIT_MP3);
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) == 0;
    if (!open_) return;
    device_ = openedDevice();
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(kFullVolume);
    Mix_SetPostMix(&Output::finish, this);
  }
  ~Output() {
    if (open_) {
      // SDL_mixer keeps the hook when it closes, and the next to open it would call it before setting its
      // own.
      Mix_SetPostMix(nullptr, nullptr);
      Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isOpen() const { return open_; }

  /// Runs `stop`, which answers whether it cut any sound off, between two blocks of the device's, and has
  /// the next block glide over the cut.
  template <std::invocable Stop>
  void cutOff(Stop stop) {
    SDL_LockAudioDevice(device_);
    if (stop()) {
      glide_.cut();
      lastCutAt_ = blocks_.load();
    }
    SDL_UnlockAudioDevice(device_);
  }

  /// Stops all, and waits until the glide over the last cut, this one or one just before, has been handed
  /// on, so that what the device is given last is silence: for a device that is about to close.
  void fadeOut() {
    cutOff(haltAll);
    if (!lastCutAt_) return;
    const auto giveUp = std::chrono::steady_clock::now() + kLongestGlideWait;
    while (blocks_ - *lastCutAt_ < kBlocksOfTheLastGlide && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 private:
  static void finish(void* output, Uint8* stream, int bytes) {
    auto& self = *static_cast<Output*>(output);
    const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    self.glide_.process(samples);
    self.limiter_.process(samples);
    ++self.blocks_;
  }

  bool open_ = false;
  SDL_AudioDeviceID device_ = 0;
  Glide glide_{kSampleRate};  // Cut under the device's lock, so that a cut falls between two blocks.
  Limiter limiter_{kSampleRate};
  std::atomic<unsigned> blocks_ = 0;   // Mixed so far.
  std::optional<unsigned> lastCutAt_;  // How many blocks had been mixed by then.
};

Uint8 share(float fraction, int whole) {
  return static_cast<Uint8>(std::clamp(fraction, 0.f, 1.f) * whole);
}

bool isFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

/// The game's sounds are MP3. SDL_mixer takes a file for what its first bytes say it is, whatever its name,
/// and a file that it takes for MIDI, say, would have it load a synthesizer's instruments, which are large.
bool startsAsMp3(std::string_view head) {
  // A tag, or the header of a frame of MPEG audio layer III.
  return head.starts_with("ID3") ||
         (head.size() >= 2 && head[0] == '\xff' && (static_cast<unsigned char>(head[1]) & 0xe6) == 0xe2);
}

/// Why `file` is not given to SDL_mixer at all, if it is not. Of a file that cannot be read, SDL_mixer
/// would say only that it does not know the format.
std::optional<std::string> whyNotTried(const fs::path& file) {
  std::string whyUnread;
  const std::optional<std::string> head = readFile(file, &whyUnread, 3);
  if (!head) return whyUnread;
  if (file.extension() == ".mp3" && !startsAsMp3(*head)) return "it is not an MP3 file";
  return std::nullopt;
}

bool isShortSound(const fs::path& file) {
  std::error_code error;
  return file.extension() == ".mp3" && fs::file_size(file, error) <= kLargestEffectBytes;
}

std::vector<fs::path> shortSoundsIn(const fs::path& folder) {
  std::vector<fs::path> sounds;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
    if (isShortSound(entry->path())) sounds.push_back(entry->path());
  return sounds;
}

/// The device once it is open. One thread at a time may use it.
class OpenMixer final : public AudioDevice {
 public:
  explicit OpenMixer(std::unique_ptr<Output> output) : output_(std::move(output)) {}
  OpenMixer(const OpenMixer&) = delete;
  OpenMixer& operator=(const OpenMixer&) = delete;
  ~OpenMixer() override {
    // What still plays would be cut off where it is as it is freed.
    output_->fadeOut();
  }

  bool preloadEffect(const fs::path& file) override { return effectOrFailure(file) != nullptr; }

  bool playEffect(const fs::path& file, const EffectOptions& options) override {
    Mix_Chunk* chunk = effectOrFailure(file);
    if (!chunk) return false;
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (channel < 0) return true;  // One more would not be heard in that din.
    Mix_Volume(channel, share(options.gain, kFullVolume));
    Mix_SetPanning(channel, share(1 - options.pan, 255), share(1 + options.pan, 255));
    Mix_PlayChannel(channel, chunk, options.loop ? kForever : 0);
    return true;
  }

  void stopAllEffects() override { output_->cutOff(haltEffects); }

  bool playMusic(const fs::path& file, bool loop) override {
    output_->cutOff(haltMusic);  // Freeing the music would stop it too, but with a click.
    music_.reset();
    std::optional<std::string> whyNot = whyNotTried(file);
    if (!whyNot) {
      // SDL_mixer keeps its error for each thread apart, so it is read on this one at once.
      music_.reset(Mix_LoadMUS(file.c_str()));
      if (music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 1) == 0) return true;
      whyNot = Mix_GetError();
    }
    failures_.push_back({file, *whyNot});
    return false;
  }

  std::vector<Failure> takeFailures() override { return std::exchange(failures_, {}); }

  void stopMusic() override {
    output_->cutOff(haltMusic);
    music_.reset();
  }

  /// Decodes `file` before the game plays it, if it has not yet; what fails is not a failure until then.
  void decodeAhead(const fs::path& file) { effect(file); }

 private:
  struct Decoded {
    Effect effect;
    std::string whyNot;
  };

  /// Null for a file that does not decode; that is remembered too.
  const Decoded& effect(const fs::path& file) {
    if (const auto known = effects_.find(file); known != effects_.end()) return known->second;
    Decoded decoded{nullptr, whyNotTried(file).value_or("")};
    if (decoded.whyNot.empty()) {
      // The stream is closed here: SDL_mixer 2.6 forgets to for a file too short to tell its kind.
      SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
      decoded.effect.reset(stream ? Mix_LoadWAV_RW(stream, 0) : nullptr);
      if (!decoded.effect) decoded.whyNot = Mix_GetError();
      if (stream) SDL_RWclose(stream);
    }
    return effects_.try_emplace(file, std::move(decoded)).first->second;
  }

  Mix_Chunk* effectOrFailure(const fs::path& file) {
    const Decoded& decoded = effect(file);
    if (!decoded.effect) failures_.push_back({file, decoded.whyNot});
    return decoded.effect.get();
  }

  std::unique_ptr<Output> output_;
  Music music_;
  std::map<fs::path, Decoded> effects_;
  std::vector<Failure> failures_;
};

/// Takes the game's calls at once, and opens the device on a thread of its own, which then decodes the
/// short sounds of the asset folder ahead. SDL_mixer is used by one thread at a time: its loaders share
/// lists of decoders. A call that comes while the device is opening, or while that thread has SDL_mixer, is
/// kept, and that thread plays it, and those kept with it, in order, as soon as it can; what a later call
/// undoes is dropped from them. So the game never waits for SDL_mixer, except for a sound that it plays
/// before it has been decoded, which it decodes itself.
class BackgroundMixer final : public MixerDevice {
 public:
  BackgroundMixer(const fs::path& folder, const std::function<void()>& beforeOpening)
      : worker_([this, folder, beforeOpening](const std::stop_token& stop) {
          if (beforeOpening) beforeOpening();
          work(folder, stop);
          // What SDL keeps for a thread, such as its last error, is freed only on the threads it started.
          SDL_TLSCleanup();
        }) {}

  bool awaitOpening() override {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return isOpen_; });
    return hasDevice_;
  }

  bool preloadEffect(const fs::path& file) override {
    // Not kept: everything in the asset folder is decoded in the background anyway.
    return now(Kind::Preload, file, [=](AudioDevice& device) { return device.preloadEffect(file); });
  }

  bool playEffect(const fs::path& file, const EffectOptions& options) override {
    const Kind kind = options.loop ? Kind::LoopedEffect : Kind::Effect;
    return now(kind, file, [=](AudioDevice& device) { return device.playEffect(file, options); });
  }

  void stopAllEffects() override {
    now(Kind::EffectStop, {}, [](AudioDevice& device) {
      device.stopAllEffects();
      return true;
    });
  }

  bool playMusic(const fs::path& file, bool loop) override {
    return now(Kind::Music, file, [=](AudioDevice& device) { return device.playMusic(file, loop); });
  }

  void stopMusic() override {
    now(Kind::Music, {}, [](AudioDevice& device) {
      device.stopMusic();
      return true;
    });
  }

  /// Those of the calls that were kept come once they have been played.
  std::vector<Failure> takeFailures() override {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
  }

 private:
  enum class Kind { Preload, Effect, LoopedEffect, EffectStop, Music };
  using Call = std::function<bool(AudioDevice&)>;
  struct Kept {
    Kind kind;
    Call call;
  };

  /// Plays `call` at once if SDL_mixer is free, and answers what it does. Otherwise keeps it, and answers
  /// whether `file` is there.
  bool now(Kind kind, const fs::path& file, const Call& call) {
    std::unique_lock mixer(mixer_, std::defer_lock);
    bool isFree = false;
    {
      const std::lock_guard lock(mutex_);
      isFree = isOpen_ && kept_.empty();
      // Once the worker is done, nothing else takes SDL_mixer, which is then free even if `try_lock` says
      // not.
      if (isFree && isDone_) mixer.lock();
      if (isFree && !isDone_) isFree = mixer.try_lock();
      if (!isFree) keep(kind, call);
    }
    return isFree ? play(call) : isFile(file);
  }

  void keep(Kind kind, const Call& call) {
    if (kind == Kind::Preload) return;
    const auto drop = [this](std::initializer_list<Kind> kinds) {
      std::erase_if(kept_, [kinds](const Kept& kept) { return std::ranges::count(kinds, kept.kind); });
    };
    if (kind == Kind::EffectStop) drop({Kind::Effect, Kind::LoopedEffect});
    if (kind == Kind::Music) drop({Kind::Music});
    // As many as there are channels: a burst that came during a long wait is only noise.
    const bool heard = kind != Kind::Effect || std::ranges::count(kept_, kind, &Kept::kind) < kChannels;
    if (heard) kept_.push_back({kind, call});
  }

  /// With SDL_mixer held; the failures wait for the game's thread.
  bool play(const Call& call) {
    const bool played = call(*device_);
    std::vector<Failure> failures = device_->takeFailures();
    if (failures.empty()) return played;
    const std::lock_guard lock(mutex_);
    std::ranges::move(failures, std::back_inserter(failures_));
    return played;
  }

  void work(const fs::path& folder, const std::stop_token& stop) {
    std::unique_lock mixer(mixer_);
    auto output = std::make_unique<Output>();
    OpenMixer* open = nullptr;
    if (output->isOpen()) {
      auto device = std::make_unique<OpenMixer>(std::move(output));
      open = device.get();
      device_ = std::move(device);
    } else {
      output.reset();
      device_ = std::make_unique<SilentAudioDevice>();
    }
    {
      const std::lock_guard lock(mutex_);
      hasDevice_ = open != nullptr;
    }
    const std::vector<fs::path> ahead = open ? shortSoundsIn(folder) : std::vector<fs::path>();
    playKept(mixer, ahead.empty());
    for (auto file = ahead.begin(); file != ahead.end();) {
      mixer.lock();
      const bool stopping = stop.stop_requested();
      if (!stopping) open->decodeAhead(*file);
      ++file;
      playKept(mixer, stopping || file == ahead.end());
      if (stopping) return;
    }
  }

  /// Plays the kept calls until none is left, and then lets go of SDL_mixer at once, so that no call can be
  /// kept meanwhile that nobody plays. The first time, the device is open from then on.
  void playKept(std::unique_lock<std::mutex>& mixer, bool isDone = false) {
    for (;;) {
      std::vector<Kept> kept;
      {
        const std::lock_guard lock(mutex_);
        if (kept_.empty()) {
          mixer.unlock();
          isDone_ = isDone;
          if (!isOpen_) {
            isOpen_ = true;
            opened_.notify_all();
          }
          return;
        }
        kept.swap(kept_);
      }
      for (const Kept& call : kept) play(call.call);
    }
  }

  std::mutex mixer_;  // Held by the thread that uses SDL_mixer.
  std::mutex mutex_;
  std::condition_variable opened_;
  bool isOpen_ = false;  // Once true, `device_` is set.
  bool hasDevice_ = false;
  bool isDone_ = false;  // The worker no longer uses SDL_mixer.
  std::vector<Kept> kept_;
  std::vector<Failure> failures_;
  std::unique_ptr<AudioDevice> device_;
  std::jthread worker_;  // Last, so that it has stopped before the rest goes.
};

}  // namespace

std::unique_ptr<MixerDevice> openAudioDevice(const fs::path& assetFolder,
                                             const std::function<void()>& beforeOpening) {
  return std::make_unique<BackgroundMixer>(assetFolder, beforeOpening);
}

}  // namespace engine
