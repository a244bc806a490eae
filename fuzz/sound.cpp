// Sounds: a file decoded in full, as the sound device does with every short effect before it is played.

#include <cstdlib>

#include "Harness.h"
#include "engine/audio/sdl/MixerDevice.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A device that plays to nowhere, on any machine.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A device remembers what it has decoded by the file's name, so each input has a name of its own. Opening
  // a device takes a while; a new one now and then lets go of what the old one kept.
  constexpr int kInputsPerDevice = 100;
  static int inputs = 0;
  static engine::MixerDevice* device = nullptr;  // Never destroyed at the exit, where SDL has shut down.
  if (inputs++ % kInputsPerDevice == 0) {
    delete device;
    // Its folder is none, so that it decodes nothing ahead.
    device = engine::openAudioDevice(fuzz::builtAssets() / "none").release();
    if (!device->awaitOpening()) fuzz::fail("no sound device");
  }
  const std::filesystem::path file = fuzz::inputFile(data, size, "sound" + std::to_string(inputs) + ".mp3");
  if (device->preloadEffect(file)) device->playEffect(file, {});
  return 0;
}
