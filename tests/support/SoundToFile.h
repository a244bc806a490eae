#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "support/Fakes.h"

namespace engine {

/// With TUMBLEWICK_SOUND=file.raw, what the game plays is recorded as ever, and heard as well: it goes on to
/// the real mixer, whose sound goes into that file as the speakers would get it (float32 stereo frames at
/// 44,100 Hz), while the frames keep to 60 a second of real time, so that the file is what a player hears.
/// There is one file for the whole run of a test program, and each launch in it is heard in turn. The game
/// gets the record's answers, so that a test goes the same way whether it is heard or not.
class SoundToFile final : public AudioDevice {
 public:
  /// Null unless TUMBLEWICK_SOUND is set.
  static std::unique_ptr<SoundToFile> fromEnvironment(RecordingAudio& record);

  explicit SoundToFile(RecordingAudio& record);

  bool preloadEffect(const std::filesystem::path& file) override;
  bool playEffect(const std::filesystem::path& file, const EffectOptions& options) override;
  void stopAllEffects() override;
  bool playMusic(const std::filesystem::path& file, bool loop) override;
  void stopMusic() override;

  /// Waits until it is time for the next frame, and notes how far the sound was turned down meanwhile.
  void pace();
  /// Says how far the limiter turned the sound down, and so the music under it, since the last call.
  std::string takeReport();

 private:
  /// Makes the call on the mixer and on the record, and gives the record's answer.
  template <class Call>
  auto toBoth(const Call& call);

  RecordingAudio& record_;
  std::chrono::steady_clock::time_point nextFrame_;
  int frames_ = 0;
  float leastGain_ = 1;
  int leastGainFrame_ = 0;
  int framesTurnedDown_ = 0;  ///< By more than a decibel.
};

}  // namespace engine
