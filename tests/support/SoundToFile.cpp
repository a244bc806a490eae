#include "support/SoundToFile.h"

#include <SDL_hints.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/audio/Limiter.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "support/Driver.h"

namespace engine {
namespace {

using std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / Driver::kFramesPerSecond);
/// A frame later than this, as after a launch, starts the beat anew instead of hurrying to catch up.
constexpr auto kLongestLag = std::chrono::milliseconds(250);
/// A gain under this is a cut that can be heard: 1 dB.
const float kHeardCut = std::pow(10.f, -1 / 20.f);

const char* fileOfSound() {
  const char* file = std::getenv("TUMBLEWICK_SOUND");
  return file && *file ? file : nullptr;
}

/// Opened once for the whole run: at most one may be open at a time, and each opening would start the file
/// anew.
MixerDevice& mixer() {
  static const std::unique_ptr<MixerDevice> device = [] {
    ::setenv("SDL_DISKAUDIOFILE", fileOfSound(), 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    return openAudioDevice(builtAssets());
  }();
  return *device;
}

float decibels(float gain) {
  return 20 * std::log10(gain);
}

}  // namespace

std::unique_ptr<SoundToFile> SoundToFile::fromEnvironment(RecordingAudio& record) {
  return fileOfSound() ? std::make_unique<SoundToFile>(record) : nullptr;
}

SoundToFile::SoundToFile(RecordingAudio& record) : record_(record), nextFrame_(steady_clock::now()) {
  if (!mixer().awaitOpening()) throw std::runtime_error("SDL's disk driver does not open");
  Limiter::takeLeastGain();
}

template <class Call>
auto SoundToFile::toBoth(const Call& call) {
  // What the mixer cannot load is only not heard: the record answers for the game.
  call(mixer());
  mixer().takeFailures();
  return call(record_);
}

bool SoundToFile::preloadEffect(const std::filesystem::path& file) {
  return toBoth([&](AudioDevice& device) { return device.preloadEffect(file); });
}

bool SoundToFile::playEffect(const std::filesystem::path& file, const EffectOptions& options) {
  return toBoth([&](AudioDevice& device) { return device.playEffect(file, options); });
}

void SoundToFile::stopAllEffects() {
  toBoth([](AudioDevice& device) { device.stopAllEffects(); });
}

bool SoundToFile::playMusic(const std::filesystem::path& file, bool loop) {
  return toBoth([&](AudioDevice& device) { return device.playMusic(file, loop); });
}

void SoundToFile::stopMusic() {
  toBoth([](AudioDevice& device) { device.stopMusic(); });
}

void SoundToFile::pace() {
  // What was heard before a launch's first frame, such as the end of the last launch, is not its own.
  if (frames_ == 0) Limiter::takeLeastGain();
  const float gain = Limiter::takeLeastGain();
  if (gain < leastGain_) {
    leastGain_ = gain;
    leastGainFrame_ = frames_;
  }
  if (gain < kHeardCut) ++framesTurnedDown_;
  ++frames_;

  nextFrame_ += kFrame;
  const auto now = steady_clock::now();
  if (now > nextFrame_ + kLongestLag) nextFrame_ = now;
  std::this_thread::sleep_until(nextFrame_);
}

std::string SoundToFile::takeReport() {
  const auto seconds = [](int frames) { return static_cast<float>(frames) / Driver::kFramesPerSecond; };
  std::string report = fmt::format(
      "The sound was turned down by {:.1f} dB at most, {:.2f} s in, and by more than 1 dB for {:.2f} s of "
      "{:.2f} s",
      decibels(1 / leastGain_), seconds(leastGainFrame_), seconds(framesTurnedDown_), seconds(frames_));
  leastGain_ = 1;
  frames_ = leastGainFrame_ = framesTurnedDown_ = 0;
  return report;
}

}  // namespace engine
