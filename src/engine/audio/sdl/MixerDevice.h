#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// The machine's sound device through SDL_mixer, or a silent one if that cannot be opened. The short sounds
/// in `assetFolder` are decoded in the background at once, so that none costs a frame in the middle of play.
/// It cannot change an effect's pitch. At most one may exist at a time.
std::unique_ptr<AudioDevice> openAudioDevice(const std::filesystem::path& assetFolder);

}  // namespace engine
