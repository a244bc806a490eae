#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <concepts>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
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
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isOpen() const { return open_; }

  /// Runs `stop`, which answers whether it cut any sound off, between two blocks of the device's, and has
  /// the next block glide over the cut.
  template <std::invocable Stop>
  void cutOff(Stop stop) {
    SDL_LockAudioDevice(device_);
    if (stop()) glide_.cut();
    SDL_UnlockAudioDevice(device_);
  }

 private:
  static void finish(void* output, Uint8* stream, int bytes) {
    auto& self = *static_cast<Output*>(output);
    const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    self.glide_.process(samples);
    self.limiter_.process(samples);
  }

  bool open_ = false;
  SDL_AudioDeviceID device_ = 0;
  Glide glide_{kSampleRate};  // Cut under the device's lock, so that a cut falls between two blocks.
  Limiter limiter_{kSampleRate};
};

Uint8 share(float fraction, int whole) {
  return static_cast<Uint8>(std::clamp(fraction, 0.f, 1.f) * whole);
}

bool isFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

/// Right after SDL_mixer has failed on `file`, on the same thread, which is where it keeps its error. Of a
/// file that cannot be read, it would say only that it does not know the format.
std::string whyNotLoaded(const fs::path& file) {
  std::string whyUnread;
  return readFile(file, &whyUnread, 1) ? Mix_GetError() : whyUnread;
}

bool isShortSound(const fs::path& file) {
  std::error_code error;
  return file.extension() == ".mp3" && fs::file_size(file, error) <= kLargestEffectBytes;
}

/// The device once it is open.
class OpenMixer final : public AudioDevice {
 public:
  explicit OpenMixer(std::unique_ptr<Output> output) : output_(std::move(output)) {}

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
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 1) == 0) return true;
    failures_.push_back({file, whyNotLoaded(file)});
    return false;
  }

  std::vector<Failure> takeFailures() override { return std::exchange(failures_, {}); }

  void stopMusic() override {
    output_->cutOff(haltMusic);
    music_.reset();
  }

  /// Meanwhile the game may play what is decoded, or decode what it needs at once itself.
  void decodeAhead(const fs::path& folder, const std::stop_token& stop) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
      if (stop.stop_requested()) return;
      if (isShortSound(entry->path())) effect(entry->path());
    }
  }

 private:
  struct Decoded {
    Effect effect;
    std::string whyNot;
  };

  /// Null for a file that does not decode; that is remembered too.
  const Decoded& effect(const fs::path& file) {
    std::unique_lock lock(mutex_);
    if (const auto known = effects_.find(file); known != effects_.end()) return known->second;
    lock.unlock();
    // The stream is closed here: SDL_mixer 2.6 forgets to for a file too short to tell its kind.
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    Decoded decoded{Effect(stream ? Mix_LoadWAV_RW(stream, 0) : nullptr), {}};
    if (!decoded.effect) decoded.whyNot = whyNotLoaded(file);
    if (stream) SDL_RWclose(stream);
    lock.lock();
    return effects_.try_emplace(file, std::move(decoded)).first->second;
  }

  /// For the game's calls, and not for the decoding ahead, which goes on beside them: the failures are read
  /// on the game's thread once the device is open.
  Mix_Chunk* effectOrFailure(const fs::path& file) {
    const Decoded& decoded = effect(file);
    if (!decoded.effect) failures_.push_back({file, decoded.whyNot});
    return decoded.effect.get();
  }

  std::unique_ptr<Output> output_;
  Music music_;
  std::mutex mutex_;
  std::map<fs::path, Decoded> effects_;
  std::vector<Failure> failures_;
};

/// Takes the game's calls at once, and opens the device on a thread of its own. The calls that come before
/// it is open are kept, in order, and played on that thread as soon as it is; what a later call undoes is
/// dropped from them.
class BackgroundMixer final : public MixerDevice {
 public:
  BackgroundMixer(const fs::path& folder, const std::function<void()>& beforeOpening)
      : opener_([this, folder, beforeOpening](const std::stop_token& stop) {
          if (beforeOpening) beforeOpening();
          open(folder, stop);
          // What SDL keeps for a thread, such as its last error, is freed only on the threads it started.
          SDL_TLSCleanup();
        }) {}

  bool awaitOpening() override {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return isOpen_; });
    return hasDevice_;
  }

  bool preloadEffect(const fs::path& file) override {
    // Everything in the asset folder is decoded once the device is open.
    if (isOpening()) return isFile(file);
    return device_->preloadEffect(file);
  }

  bool playEffect(const fs::path& file, const EffectOptions& options) override {
    const Kind kind = options.loop ? Kind::LoopedEffect : Kind::Effect;
    if (waits(kind, [=](AudioDevice& device) { device.playEffect(file, options); })) return isFile(file);
    return device_->playEffect(file, options);
  }

  void stopAllEffects() override {
    if (!waits(Kind::EffectStop, [](AudioDevice& device) { device.stopAllEffects(); }))
      device_->stopAllEffects();
  }

  bool playMusic(const fs::path& file, bool loop) override {
    if (waits(Kind::Music, [=](AudioDevice& device) { device.playMusic(file, loop); })) return isFile(file);
    return device_->playMusic(file, loop);
  }

  void stopMusic() override {
    if (!waits(Kind::Music, [](AudioDevice& device) { device.stopMusic(); })) device_->stopMusic();
  }

  /// Those of the calls that waited come once the device is open.
  std::vector<Failure> takeFailures() override {
    if (isOpening()) return {};
    return device_->takeFailures();
  }

 private:
  enum class Kind { Effect, LoopedEffect, EffectStop, Music };
  struct Waiting {
    Kind kind;
    std::function<void(AudioDevice&)> call;
  };

  bool isOpening() {
    const std::lock_guard lock(mutex_);
    return !isOpen_;
  }

  /// While the device is opening, keeps `call` for it and answers true.
  bool waits(Kind kind, std::function<void(AudioDevice&)> call) {
    const std::lock_guard lock(mutex_);
    if (isOpen_) return false;
    const auto drop = [this](std::initializer_list<Kind> kinds) {
      std::erase_if(waiting_,
                    [kinds](const Waiting& waiting) { return std::ranges::count(kinds, waiting.kind); });
    };
    if (kind == Kind::EffectStop) drop({Kind::Effect, Kind::LoopedEffect});
    if (kind == Kind::Music) drop({Kind::Music});
    // As many as there are channels: a burst that came during a long wait is only noise.
    const bool heard = kind != Kind::Effect || std::ranges::count(waiting_, kind, &Waiting::kind) < kChannels;
    if (heard) waiting_.push_back({kind, std::move(call)});
    return true;
  }

  void open(const fs::path& folder, const std::stop_token& stop) {
    auto output = std::make_unique<Output>();
    OpenMixer* mixer = nullptr;
    if (output->isOpen()) {
      auto open = std::make_unique<OpenMixer>(std::move(output));
      mixer = open.get();
      device_ = std::move(open);
    } else {
      output.reset();
      device_ = std::make_unique<SilentAudioDevice>();
    }
    playWaiting(mixer != nullptr);
    if (mixer) mixer->decodeAhead(folder, stop);
  }

  /// The game's calls wait until none is left, so that they keep their order.
  void playWaiting(bool hasDevice) {
    for (;;) {
      std::vector<Waiting> waiting;
      {
        const std::lock_guard lock(mutex_);
        if (waiting_.empty()) {
          isOpen_ = true;
          hasDevice_ = hasDevice;
          opened_.notify_all();
          return;
        }
        waiting.swap(waiting_);
      }
      for (const Waiting& call : waiting) call.call(*device_);
    }
  }

  std::mutex mutex_;
  std::condition_variable opened_;
  bool isOpen_ = false;  // Once true, `device_` is set and only the game's thread plays on it.
  bool hasDevice_ = false;
  std::vector<Waiting> waiting_;
  std::unique_ptr<AudioDevice> device_;
  std::jthread opener_;  // Last, so that it has stopped before the rest goes.
};

}  // namespace

std::unique_ptr<MixerDevice> openAudioDevice(const fs::path& assetFolder,
                                             const std::function<void()>& beforeOpening) {
  return std::make_unique<BackgroundMixer>(assetFolder, beforeOpening);
}

}  // namespace engine
