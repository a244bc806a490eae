#include "engine/audio/Audio.h"

#include "engine/storage/Assets.h"

namespace engine {

void Audio::preloadEffect(std::string_view file) {
  nameFailures(file, device_.preloadEffect(assets_.pathOf(file)));
}

void Audio::playEffect(std::string_view file, const EffectOptions& options) {
  nameFailures(file, device_.playEffect(assets_.pathOf(file), options));
}

void Audio::preloadMusic(std::string_view file) {
  // Music is streamed, so all that can be done ahead is to look for it.
  nameFailures(file, assets_.exists(file));
}

void Audio::playMusic(std::string_view file, bool loop) {
  nameFailures(file, device_.playMusic(assets_.pathOf(file), loop));
}

void Audio::nameFailures(std::string_view file, bool loaded) {
  for (const auto& [path, why] : device_.takeFailures()) {
    const std::string name = path.filename().string();
    assets_.noteFailure(assets_.pathOf(name) == path ? name : path.string(), why);
  }
  // The device has given its own reason if it has one.
  if (!loaded) assets_.noteFailure(file, assets_.exists(file) ? "it does not play" : "no such file");
}

}  // namespace engine
