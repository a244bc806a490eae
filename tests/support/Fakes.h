#pragma once

// The outside world, as a test sets it and reads it back.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {

/// Remembers what it was asked to play, by bare file name. Like a real device, it fails on an absent file.
struct RecordingAudio final : AudioDevice {
  std::vector<std::string> preloaded;
  std::vector<std::string> effects;
  /// The gain of each of them.
  std::vector<float> gains;
  /// The looping effects that have not been stopped.
  std::vector<std::string> loops;
  int effectStops = 0;
  /// Every start of a piece of music.
  std::vector<std::string> musicStarts;
  /// What is playing now; empty for nothing.
  std::string music;
  bool musicLoops = false;

  int timesPlayed(std::string_view effect) const { return std::ranges::count(effects, effect); }
  bool played(std::string_view effect) const { return timesPlayed(effect) > 0; }

  bool preloadEffect(const std::filesystem::path& file) override {
    preloaded.push_back(file.filename());
    return exists(file);
  }
  bool playEffect(const std::filesystem::path& file, const EffectOptions& options) override {
    effects.push_back(file.filename());
    gains.push_back(options.gain);
    if (options.loop) loops.push_back(file.filename());
    return exists(file);
  }
  void stopAllEffects() override {
    ++effectStops;
    loops.clear();
  }
  bool playMusic(const std::filesystem::path& file, bool loop) override {
    music = musicStarts.emplace_back(file.filename());
    musicLoops = loop;
    return exists(file);
  }
  void stopMusic() override { music.clear(); }
};

/// Stands still unless it is set, so that what is shuffled by the clock comes out the same in every run.
struct FakeClock final : Clock {
  std::uint64_t now = 1'700'000'000'123'456'789;
  Date date{2024, 3, 14};

  std::uint64_t nanoseconds() override { return now; }
  Date today() override { return date; }
};

struct FakeShell final : Shell {
  struct MessageBox {
    std::string text;
    std::string title;
  };

  Language deviceLanguage = Language::English;
  std::vector<MessageBox> messageBoxes;

  Language language() override { return deviceLanguage; }
  void showMessageBox(const std::string& text, const std::string& title) override {
    messageBoxes.push_back({text, title});
  }
};

}  // namespace engine
