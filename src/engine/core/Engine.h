#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Assets;
class Audio;
class AudioDevice;
class Clock;
class Director;
class Random;
class Renderer;
class Settings;

enum class Language { English, Chinese, Other };

/// What the game asks of the window or activity that it runs in.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual Language language() = 0;
  virtual void showMessageBox(const std::string& text, const std::string& title) = 0;
};

/// The outside world, as the host hands it to the engine. All of it must outlive the engine.
struct Platform {
  Renderer& renderer;
  AudioDevice& audio;
  Clock& clock;
  Shell& shell;
  Settings& settings;
  std::filesystem::path assetFolder;
  Size screen;  ///< In pixels. Its shape decides the visible width.
};

/// One running engine. At most one exists at a time, and the functions below reach its parts.
class Engine {
 public:
  explicit Engine(const Platform& platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  struct Parts;

 private:
  std::unique_ptr<Parts> parts_;
};

Director& director();
Assets& assets();
Audio& audio();
Settings& settings();
Random& randomSource();
Clock& wallClock();
Shell& shell();

/// The part of the world that the screen shows, in points.
Size visibleSize();

/// Runs `task` on the engine thread at the start of the next frame. The one call that any thread may make.
void post(std::function<void()> task);

}  // namespace engine
