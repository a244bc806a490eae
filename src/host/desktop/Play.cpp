/*
 * Opens the window, builds the devices and the engine on top of it, launches the application and
 * stays in its loop until that returns. The locals are destroyed in reverse order, so the engine
 * goes before the things it was given.
 */
#include "host/desktop/Play.h"

#include <iostream>

#include "engine/audio/sdl/MixerDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/render/gles/GlesRenderer.h"
#include "engine/storage/Settings.h"
#include "host/desktop/Environment.h"
#include "host/desktop/GameLoop.h"
#include "host/desktop/StartError.h"
#include "host/desktop/SystemLeaks.h"
#include "host/desktop/Window.h"

namespace desktop {

using namespace engine;

void play(Application& application, Shell& shell, const Options& options) {
  const std::filesystem::path assetFolder = findAssetFolder();
  Window window(application.title(), application.surfaceFormat(), options);
  window.setIcon(assetFolder / "Window_icon.png");
  // Made after the window and destroyed before it, so the GL context is there for the renderer's
  // whole life.
  GlesRenderer renderer;
  const std::unique_ptr<AudioDevice> audio = openAudioDevice(assetFolder);
  SystemClock clock;
  Settings settings(settingsFile(),
                    [](const std::string& why) { std::cerr << "tumblewick: " << why << '\n'; });
  if (!settings.problem().empty()) std::cerr << "tumblewick: " << settings.problem() << '\n';

  const Engine engine({renderer, *audio, clock, shell, settings, assetFolder, window.firstSize()});
  if (!application.launch()) throw StartError("the game did not launch");
  GameLoop(application, window, renderer).run();
  // Comes before the leak check, which may end the process in a sanitized build.
  settings.flush();
  lookForLeaksWhileTheDisplayIsOpen();
}

}  // namespace desktop
