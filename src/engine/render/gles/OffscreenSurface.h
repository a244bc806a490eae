#pragma once

#include <memory>

struct SDL_Window;

namespace engine {

/// An OpenGL ES 2 context with a stencil buffer that needs no display, for tests and the benchmark.
/// It is current from its creation on, and must outlive the renderer that draws on it.
class OffscreenSurface {
 public:
  /// In pixels. Null on failure, and then `SDL_GetError` says why.
  static std::unique_ptr<OffscreenSurface> create(int width, int height);
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;
  ~OffscreenSurface();

 private:
  OffscreenSurface() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
