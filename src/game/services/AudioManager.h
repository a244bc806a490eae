#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace game {

/// The one door to the engine's audio, shut while the player's sound switch is off. Empty names are ignored.
class AudioManager {
 public:
  static AudioManager* getSharedInstance();

  void playEffect(std::string_view file, bool loop = false);
  void stopAllEffect();
  void preloadEffect(std::string_view file);

  void preloadBackgroundMusic(std::string_view file);
  /// A music that is playing already goes on from where it is.
  void playBackgroundMusic(std::string_view file, bool loop = true);
  void playBGMForLevel(int big, int small);
  void stopBackgroundMusic();

  bool isSoundOn() const;
  /// Switching on starts the music that was last asked for.
  void enableSoundAndMusic(bool on);

 private:
  std::string bgmBeforeStop_;
  std::string currentBgm_;
};

void playEffect(std::string_view file, bool loop = false);
/// `playEffect` as a step of a script.
Action sound(std::string_view file);

}  // namespace game
