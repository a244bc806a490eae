/*
 * Passes music and effects to the engine if the sound setting allows it, and remembers what should
 * be playing. `currentBgm_` is the music that was started and not stopped since, and
 * `bgmBeforeStop_` is the last one asked for. The two differ while the sound is off, and that
 * difference lets the right music start when it comes back on. Stopping and preloading don't ask
 * the setting.
 */
#include "game/services/AudioManager.h"

#include "engine/audio/Audio.h"
#include "game/app/ConfigManager.h"
#include "game/services/UserDefaultManager.h"

namespace game {

namespace {

constexpr std::string_view kDefaultMusic = "Audio_clouds_castle.mp3";

constexpr std::string_view kLevelMusic[ConfigManager::BIG_STAGE_COUNT][ConfigManager::SMALL_STAGE_COUNT] = {
    {"Audio_clouds_castle.mp3", "Audio_miracle_park.mp3", "Audio_code_geek.mp3", "Audio_last_samurai.mp3",
     "Audio_snowy_hill.mp3", "Audio_the_boxer.mp3"},
    {"Audio_clouds_castle.mp3", "Audio_the_dojo.mp3", "Audio_spirits_dance.mp3", "Audio_cyber_factory.mp3",
     "Audio_miracle_park.mp3", "Audio_the_dojo.mp3"},
    {"Audio_snowy_hill.mp3", "Audio_clouds_castle.mp3", "Audio_code_geek.mp3", "Audio_cyber_factory.mp3",
     "Audio_the_dojo.mp3", "Audio_the_boxer.mp3"},
    {"Audio_dream_course.mp3", "Audio_pyramid_sands.mp3", "Audio_code_geek.mp3", "Audio_pocket_garden.mp3",
     "Audio_sunset_route.mp3", "Audio_tough_boy.mp3"},
};

// Stages count from 1 and the table from 0, so 2-3 reads row 1, column 2:
// "Audio_spirits_dance.mp3". A stage outside the table gets the default instead of a read out of
// bounds.
std::string_view musicOfLevel(int big, int small) {
  if (big < 1 || big > ConfigManager::BIG_STAGE_COUNT) return kDefaultMusic;
  if (small < 1 || small > ConfigManager::SMALL_STAGE_COUNT) return kDefaultMusic;
  return kLevelMusic[big - 1][small - 1];
}

}  // namespace

AudioManager* AudioManager::getSharedInstance() {
  static PerLaunch<AudioManager> instance;
  return &*instance;
}

void AudioManager::playEffect(std::string_view file, bool loop) {
  if (isSoundOn() && !file.empty()) audio().playEffect(file, {.loop = loop});
}

void AudioManager::stopAllEffect() {
  audio().stopAllEffects();
}

void AudioManager::preloadEffect(std::string_view file) {
  if (!file.empty()) audio().preloadEffect(file);
}

void AudioManager::preloadBackgroundMusic(std::string_view file) {
  if (!file.empty()) audio().preloadMusic(file);
}

void AudioManager::playBackgroundMusic(std::string_view file, bool loop) {
  if (file.empty()) return;
  // Stored before the sound check, so that music asked for in silence is the one that starts
  // later. The copy is made first because `file` may be a view of this very member, as it is when
  // the sound is switched on.
  bgmBeforeStop_ = std::string(file);
  if (!isSoundOn() || currentBgm_ == bgmBeforeStop_) return;
  currentBgm_ = bgmBeforeStop_;
  audio().playMusic(currentBgm_, loop);
}

void AudioManager::playBGMForLevel(int big, int small) {
  playBackgroundMusic(musicOfLevel(big, small));
}

void AudioManager::stopBackgroundMusic() {
  // Without this, asking for the same file again would be taken for music still playing and
  // nothing would start. `bgmBeforeStop_` stays, for switching the sound on.
  currentBgm_.clear();
  audio().stopMusic();
}

bool AudioManager::isSoundOn() const {
  // A player who has never touched the switch hears sound.
  return UserDefaultManager::getBoolForKey(keys::kSoundOn, true);
}

void AudioManager::enableSoundAndMusic(bool on) {
  UserDefaultManager::setBoolForKey(keys::kSoundOn, on);
  UserDefaultManager::setBoolForKey(keys::kMusicOn, on);
  settings().flush();
  if (on) {
    // The new setting has to be stored by now, because this call checks it. The music loops here,
    // however it was first asked for.
    playBackgroundMusic(bgmBeforeStop_);
    return;
  }
  if (!currentBgm_.empty()) bgmBeforeStop_ = currentBgm_;
  stopAllEffect();
  stopBackgroundMusic();
}

void playEffect(std::string_view file, bool loop) {
  AudioManager::getSharedInstance()->playEffect(file, loop);
}

Action sound(std::string_view file) {
  // The step owns a copy of the name, since it runs after the caller's view may be gone. The sound
  // setting is checked at that moment too.
  return call([file = std::string(file)] { playEffect(file); });
}

}  // namespace game
