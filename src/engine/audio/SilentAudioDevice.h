#pragma once

#include "engine/audio/Audio.h"

namespace engine {

/// Plays nothing, so that the game can run without a sound device.
class SilentAudioDevice final : public AudioDevice {
 public:
  bool preloadEffect(const std::filesystem::path&) override { return true; }
  bool playEffect(const std::filesystem::path&, const EffectOptions&) override { return true; }
  void stopAllEffects() override {}
  bool playMusic(const std::filesystem::path&, bool) override { return true; }
  void stopMusic() override {}
};

}  // namespace engine
