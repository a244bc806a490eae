#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice> openWithDriver(const char* driver) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return openAudioDevice(builtAssets());
}

const std::filesystem::path kEffect = builtAssets() / "Audio_jump.mp3";
const std::filesystem::path kMusic = builtAssets() / "Audio_clouds_castle.mp3";

TEST(MixerDeviceTest, EffectsOverlapAndStopApartFromTheMusic) {
  const auto device = openWithDriver("dummy");
  ASSERT_TRUE(device->playMusic(kMusic, true));
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(device->playEffect(kEffect, {.loop = true}));
  EXPECT_EQ(Mix_Playing(-1), 20);
  device->stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(Mix_PlayingMusic());
  device->stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(MixerDeviceTest, ADamagedFileFailsToLoad) {
  const auto device = openWithDriver("dummy");
  const TempFolder folder;
  for (const auto& file : {folder / "absent.mp3", folder.write("empty.mp3", ""),
                           folder.write("text.mp3", std::string(5000, 'x')),
                           folder.write("stub.mp3", contentsOf(kEffect).substr(0, 60))}) {
    EXPECT_FALSE(device->playEffect(file, {})) << file;
    EXPECT_FALSE(device->playMusic(file, true)) << file;
  }
}

TEST(MixerDeviceTest, WithoutADeviceAllPlaysSilently) {
  const auto device = openWithDriver("no such driver");
  EXPECT_TRUE(device->playEffect(kEffect, {}));
  EXPECT_TRUE(device->playMusic(kMusic, true));
}

}  // namespace
}  // namespace engine
