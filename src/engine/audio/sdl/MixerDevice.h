#pragma once

#include <functional>
#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// The machine's sound device through SDL_mixer, or silence if that cannot be opened. Opening it can take a
/// tenth of a second, so it opens in the background: what is played meanwhile waits for it, and what has
/// been stopped meanwhile is never heard. Then the short sounds in the asset folder are decoded in the
/// background, so that none costs a frame in the middle of play; SDL_mixer is used by one thread at a time,
/// so a call that comes while a sound is being decoded waits likewise, for as long as that takes. It cannot
/// change an effect's pitch.
class MixerDevice : public AudioDevice {
 public:
  /// Blocks until the device has opened, or has been found missing, and what waited for it has been played.
  /// Answers whether there is a device.
  virtual bool awaitOpening() = 0;
};

/// At most one may exist at a time. `beforeOpening` runs first on the opening's thread; tests hold it there.
std::unique_ptr<MixerDevice> openAudioDevice(const std::filesystem::path& assetFolder,
                                             const std::function<void()>& beforeOpening = {});

}  // namespace engine
