/*
 * Drives the shared audio manager and reads the outcome from the fixture's sound recorder, which
 * lists music starts, the looping flag and the running effect loops. The on/off choice goes
 * through the store, so it must still hold after a simulated relaunch. While sound is off the
 * manager remembers the latest request and starts it when sound returns.
 */
#include "game/services/AudioManager.h"

#include "support/EngineFixture.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

class SoundSwitch : public EngineFixture {
 protected:
  static AudioManager& manager() { return *AudioManager::getSharedInstance(); }
};

TEST_F(SoundSwitch, MusicRestartsOnlyAfterAStopOrAChange) {
  manager().playBackgroundMusic("A");
  // Asking for the track that is already playing changes nothing: there is no second start, and
  // the false does not end the looping.
  manager().playBackgroundMusic("A", false);
  EXPECT_TRUE(sound.musicLoops);
  manager().stopBackgroundMusic();
  manager().playBackgroundMusic("A");
  manager().playBackgroundMusic("B");
  EXPECT_EQ(sound.musicStarts, (Names{"A", "A", "B"}));
}

TEST_F(SoundSwitch, OffSilencesEverythingAndOutlivesTheLaunch) {
  manager().playBackgroundMusic("A");
  playEffect("hum", true);
  frames();
  EXPECT_EQ(sound.loops, Names{"hum"});
  manager().enableSoundAndMusic(false);
  EXPECT_EQ(sound.music, "");
  EXPECT_EQ(sound.loops, Names{});
  EXPECT_FALSE(store.getBool("UVADPQqO", true) || store.getBool("xXj4crSq", true) ||
               store.hasUnsavedChanges());

  restart();
  playEffect("ping");
  manager().playBackgroundMusic("B");
  frames();
  EXPECT_FALSE(sound.played("ping"));
  EXPECT_EQ(sound.music, "");
}

TEST_F(SoundSwitch, OnLoopsTheMusicLastAskedFor) {
  manager().enableSoundAndMusic(true);
  manager().playBackgroundMusic("A");
  manager().enableSoundAndMusic(false);
  manager().enableSoundAndMusic(true);
  manager().enableSoundAndMusic(false);
  // B is asked for while sound is off and without looping. Switching on then starts B rather than
  // A, and loops it all the same.
  manager().playBackgroundMusic("B", false);
  manager().enableSoundAndMusic(true);
  EXPECT_EQ(sound.musicStarts, (Names{"A", "A", "B"}));
  EXPECT_TRUE(sound.musicLoops);
}

TEST_F(SoundSwitch, ALevelWithoutMusicGetsTheDefault) {
  // The pairs that give the castle music are kept apart by another track, since a repeated request
  // for the playing track would add no start.
  for (const auto& [big, small] : {std::pair{2, 3}, {5, 1}, {4, 6}, {1, 0}})
    manager().playBGMForLevel(big, small);
  EXPECT_EQ(sound.musicStarts, (Names{"Audio_spirits_dance.mp3", "Audio_clouds_castle.mp3",
                                      "Audio_tough_boy.mp3", "Audio_clouds_castle.mp3"}));
}

}  // namespace
}  // namespace game
