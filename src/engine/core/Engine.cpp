/*
 * Builds the engine's parts around the host's platform and publishes them through one pointer,
 * which the free functions read. They therefore work only between the end of the constructor and
 * the end of the destructor; `launchNumber` and `post` need no engine.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Mailbox.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Random.h"
#include "engine/storage/Assets.h"

namespace engine {

// The order of the members matters: the assets use the platform, and the audio uses the assets.
// They are destroyed in reverse.
struct Engine::Parts {
  explicit Parts(Platform host) : platform(std::move(host)) {}

  Platform platform;
  Random random;
  Assets assets{platform.assetFolder, platform.renderer};
  Audio audio{platform.audio, assets};
  Director director{platform.renderer, platform.screen};
};

namespace {

Engine::Parts* currentParts = nullptr;
int launches = 0;

Engine::Parts& parts() {
  assert(currentParts && "no engine is running");
  return *currentParts;
}

}  // namespace

Engine::Engine(const Platform& platform) : parts_(std::make_unique<Parts>(platform)) {
  assert(!currentParts && "another engine is running");
  currentParts = parts_.get();
  // The first engine gets 1, which differs from the 0 in a fresh `PerLaunch`.
  ++launches;
}

Engine::~Engine() {
  // The scenes go first, while their destructors can still reach the engine.
  parts_->director.dropScenes();
  // The mailbox outlives this engine, so a task left in it would run in the next one.
  engineMailbox().clear();
  releaseFrameObjects();
  currentParts = nullptr;
}

Director& director() {
  return parts().director;
}
Assets& assets() {
  return parts().assets;
}
Audio& audio() {
  return parts().audio;
}
Settings& settings() {
  return parts().platform.settings;
}
Random& randomSource() {
  return parts().random;
}
Clock& wallClock() {
  return parts().platform.clock;
}
Shell& shell() {
  return parts().platform.shell;
}
Size visibleSize() {
  return director().visibleSize();
}
int launchNumber() {
  return launches;
}

void post(std::function<void()> task) {
  engineMailbox().post(std::move(task));
}

}  // namespace engine
