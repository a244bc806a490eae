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
///
/// The effects of a frame start together when it ends, each of them once: a copy that starts on the same
/// sample as another would add nothing but loudness. Effects that start close together share the room of
/// one, so that a burst does not have the limiter turn the music down under it: each is played at
/// 1 / (1 + c), where c counts the others that started within `kCrowdSeconds`, 1 for one of the same frame
/// and less the longer ago. A copy of the same sound counts twice, since the two add up wave for wave. A loop
/// is played at its own level, but crowds the others all the same.
class Audio {
 public:
  static constexpr double kCrowdSeconds = 0.2;

  Audio(AudioDevice& device, Assets& assets) : device_(device), assets_(assets) {}

  void preloadEffect(std::string_view file);
  /// Heard when the frame ends.
  void playEffect(std::string_view file, const EffectOptions& options = {});
  /// Also those asked for in this frame.
  void stopAllEffects();
  void preloadMusic(std::string_view file);
  void playMusic(std::string_view file, bool loop);
  void stopMusic() { device_.stopMusic(); }
  /// Starts the effects of the frame that ends, which has lasted `seconds`. The director calls it at the
  /// end of each step.
  void endFrame(double seconds);

 private:
  struct Effect {
    std::string file;
    EffectOptions options;
  };
  struct Start {
    std::string file;
    double time;
  };

  /// The share of the room that the start at that index in `started_` gets.
  float shareOf(std::size_t start) const;
  void nameFailures(std::string_view file, bool loaded);

  AudioDevice& device_;
  Assets& assets_;
  std::vector<Effect> frameEffects_;
  /// Those of the last `kCrowdSeconds`, and this frame's.
  std::vector<Start> started_;
  double now_ = 0;  ///< Seconds of frames so far.
};

}  // namespace engine
