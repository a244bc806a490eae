#include "engine/audio/Audio.h"

#include "engine/storage/Assets.h"

namespace engine {

void Audio::preloadEffect(std::string_view file) {
  if (!device_.preloadEffect(assets_.pathOf(file))) assets_.noteMissing(file);
}

void Audio::playEffect(std::string_view file, const EffectOptions& options) {
  if (!device_.playEffect(assets_.pathOf(file), options)) assets_.noteMissing(file);
}

void Audio::preloadMusic(std::string_view file) {
  // Music is streamed, so all that can be done ahead is to look for it.
  if (!assets_.exists(file)) assets_.noteMissing(file);
}

void Audio::playMusic(std::string_view file, bool loop) {
  if (!device_.playMusic(assets_.pathOf(file), loop)) assets_.noteMissing(file);
}

}  // namespace engine
