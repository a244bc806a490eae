#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

struct SDL_Window;

namespace desktop {

struct Options;

/// The game's window, with an OpenGL ES 2 context that is current while it lives.
class Window {
 public:
  /// Throws a `StartError` if there is no display or it cannot draw. A size larger than the display's usable
  /// area is fitted into it, in the same proportions.
  Window(const char* title, const engine::SurfaceFormat& format, const Options& options);

  /// A large picture is shrunk. Nothing happens if it does not load.
  void setIcon(const std::filesystem::path& picture);
  /// What it had when it was opened; unlike `size`, it does not wait for the window manager.
  engine::Size firstSize() const { return firstSize_; }
  /// In the units of mouse events.
  engine::Size size() const;
  engine::Size pixelSize() const;
  void present();

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  engine::Size firstSize_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace desktop
