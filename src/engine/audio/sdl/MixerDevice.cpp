#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <span>
#include <thread>

#include "engine/audio/Limiter.h"
#include "engine/audio/SilentAudioDevice.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
/// A sound at its own full volume, which leaves the limiter its headroom.
constexpr int kFullVolume = MIX_MAX_VOLUME / Limiter::kHeadroom;
/// A larger file is taken for music, which is streamed and needs no decoding ahead.
constexpr std::uintmax_t kLargestEffectBytes = 300'000;

using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

/// Shuts stderr while it lives: ALSA complains at length about a missing device.
class Hush {
 public:
  Hush() {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }
  ~Hush() {
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }

 private:
  int saved_ = ::dup(STDERR_FILENO);
};

/// SDL_mixer with its device open, if there is one. It mixes in floats, which the limiter brings back
/// up to the files' own levels.
class Output {
 public:
  Output() {
    const Hush hush;
    Mix_Init(MIX_INIT_MP3);
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) == 0;
    if (!open_) return;
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(kFullVolume);
    Mix_SetPostMix(&Output::limit, &limiter_);
  }
  ~Output() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isOpen() const { return open_; }

 private:
  static void limit(void* limiter, Uint8* stream, int bytes) {
    const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    static_cast<Limiter*>(limiter)->process(samples);
  }

  bool open_ = false;
  Limiter limiter_{kSampleRate};
};

Uint8 share(float fraction, int whole) {
  return static_cast<Uint8>(std::clamp(fraction, 0.f, 1.f) * whole);
}

bool isShortSound(const fs::path& file) {
  std::error_code error;
  return file.extension() == ".mp3" && fs::file_size(file, error) <= kLargestEffectBytes;
}

class MixerDevice final : public AudioDevice {
 public:
  MixerDevice(std::unique_ptr<Output> output, const fs::path& folder)
      : output_(std::move(output)),
        decoder_([this, folder](const std::stop_token& stop) { decodeAhead(folder, stop); }) {}

  bool preloadEffect(const fs::path& file) override { return effect(file) != nullptr; }

  bool playEffect(const fs::path& file, const EffectOptions& options) override {
    Mix_Chunk* chunk = effect(file);
    if (!chunk) return false;
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (channel < 0) return true;  // One more would not be heard in that din.
    Mix_Volume(channel, share(options.gain, kFullVolume));
    Mix_SetPanning(channel, share(1 - options.pan, 255), share(1 + options.pan, 255));
    Mix_PlayChannel(channel, chunk, options.loop ? kForever : 0);
    return true;
  }

  void stopAllEffects() override { Mix_HaltChannel(kAnyChannel); }

  bool playMusic(const fs::path& file, bool loop) override {
    music_.reset(Mix_LoadMUS(file.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 1) == 0;
  }

  void stopMusic() override { music_.reset(); }

 private:
  void decodeAhead(const fs::path& folder, const std::stop_token& stop) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
      if (stop.stop_requested()) return;
      if (isShortSound(entry->path())) effect(entry->path());
    }
  }

  /// Null for a file that does not decode; that is remembered too.
  Mix_Chunk* effect(const fs::path& file) {
    std::unique_lock lock(mutex_);
    if (const auto known = effects_.find(file); known != effects_.end()) return known->second.get();
    lock.unlock();
    // The stream is closed here: SDL_mixer 2.6 forgets to for a file too short to tell its kind.
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    Effect decoded(stream ? Mix_LoadWAV_RW(stream, 0) : nullptr);
    if (stream) SDL_RWclose(stream);
    lock.lock();
    return effects_.try_emplace(file, std::move(decoded)).first->second.get();
  }

  std::unique_ptr<Output> output_;
  Music music_;
  std::mutex mutex_;
  std::map<fs::path, Effect> effects_;
  std::jthread decoder_;  // Last, so that it has stopped before the rest goes.
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice(const fs::path& assetFolder) {
  auto output = std::make_unique<Output>();
  if (!output->isOpen()) return std::make_unique<SilentAudioDevice>();
  return std::make_unique<MixerDevice>(std::move(output), assetFolder);
}

}  // namespace engine
