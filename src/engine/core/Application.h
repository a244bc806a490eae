#pragma once

namespace engine {

/// The bits that the drawing surface must have.
struct SurfaceFormat {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

/// A game, as a host sees it. The host asks for the format, makes the surface and the `Engine`, and launches.
class Application {
 public:
  virtual ~Application() = default;
  virtual SurfaceFormat surfaceFormat() const = 0;
  virtual const char* title() const = 0;
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace engine
