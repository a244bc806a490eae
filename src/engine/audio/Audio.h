#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

struct EffectOptions {
  bool loop = false;
  float pitch = 1;
  float pan = 0;  ///< -1 is left, 1 is right.
  float gain = 1;
};

/// What makes the sound. The calls that take a file return whether it could be loaded.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool preloadEffect(const std::filesystem::path& file) = 0;
  virtual bool playEffect(const std::filesystem::path& file, const EffectOptions& options) = 0;
  virtual void stopAllEffects() = 0;
  /// Replaces the music that is playing.
  virtual bool playMusic(const std::filesystem::path& file, bool loop) = 0;
  virtual void stopMusic() = 0;

  struct Failure {
    std::filesystem::path file;
    std::string why;
  };
  /// The files that have failed to load since the last call, and why. A call may be played later than it is
  /// made, and then its failure shows only here.
  virtual std::vector<Failure> takeFailures() { return {}; }
};

/// Plays the game's sound files by name. One that cannot be played is skipped.
class Audio {
 public:
  Audio(AudioDevice& device, Assets& assets) : device_(device), assets_(assets) {}

  void preloadEffect(std::string_view file);
  void playEffect(std::string_view file, const EffectOptions& options = {});
  void stopAllEffects() { device_.stopAllEffects(); }
  void preloadMusic(std::string_view file);
  void playMusic(std::string_view file, bool loop);
  void stopMusic() { device_.stopMusic(); }

 private:
  void nameFailures(std::string_view file, bool loaded);

  AudioDevice& device_;
  Assets& assets_;
};

}  // namespace engine
