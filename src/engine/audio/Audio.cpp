#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/storage/Assets.h"

namespace engine {

void Audio::preloadEffect(std::string_view file) {
  nameFailures(file, device_.preloadEffect(assets_.pathOf(file)));
}

void Audio::playEffect(std::string_view file, const EffectOptions& options) {
  // One that loops is no copy of one that does not: it goes on after it.
  const auto isCopy = [&](const Effect& effect) {
    return effect.file == file && effect.options.loop == options.loop;
  };
  if (std::ranges::none_of(frameEffects_, isCopy)) frameEffects_.push_back({std::string(file), options});
}

void Audio::stopAllEffects() {
  // What is silent crowds no other.
  frameEffects_.clear();
  started_.clear();
  device_.stopAllEffects();
}

void Audio::endFrame(double seconds) {
  std::erase_if(started_, [this](const Start& start) { return now_ - start.time >= kCrowdSeconds; });
  const std::size_t first = started_.size();
  for (const Effect& effect : frameEffects_) started_.push_back({effect.file, now_});
  for (std::size_t i = 0; i < frameEffects_.size(); ++i) {
    const Effect& effect = frameEffects_[i];
    EffectOptions options = effect.options;
    // A loop keeps its level, which it would keep for as long as it goes on.
    if (!options.loop) options.gain *= shareOf(first + i);
    nameFailures(effect.file, device_.playEffect(assets_.pathOf(effect.file), options));
  }
  frameEffects_.clear();
  now_ += seconds;
}

float Audio::shareOf(std::size_t start) const {
  const std::string& file = started_[start].file;
  double crowd = 0;
  for (std::size_t other = 0; other < started_.size(); ++other) {
    if (other == start) continue;
    const double nearness = 1 - (now_ - started_[other].time) / kCrowdSeconds;
    crowd += started_[other].file == file ? 2 * nearness : nearness;
  }
  return static_cast<float>(1 / (1 + crowd));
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
