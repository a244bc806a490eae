/*
 * Opens a hidden SDL window with an OpenGL ES 2 context on SDL's offscreen video driver. The first
 * `create` sets up the driver for the whole process, and the destructor gives back only the
 * context and then its window.
 */
#include "engine/render/gles/OffscreenSurface.h"

#include <SDL.h>

namespace engine {
namespace {

void askForGles2() {
  // SDL reads these attributes when it creates a window or context, so they must be set before
  // that.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
}

/// For good: a GL driver that is unloaded leaves its globals behind as leaks.
bool loadDriver() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  askForGles2();
  return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::create(int width, int height) {
  // Tried once: after a failure, later calls return null without another attempt.
  static const bool kDriverLoaded = loadDriver();
  if (!kDriverLoaded) return nullptr;
  std::unique_ptr<OffscreenSurface> surface(new OffscreenSurface);
  surface->window_ = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (surface->window_) surface->context_ = SDL_GL_CreateContext(surface->window_);
  // A half-built surface is destroyed here, and its destructor skips whatever is still null.
  return surface->context_ ? std::move(surface) : nullptr;
}

OffscreenSurface::~OffscreenSurface() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

}  // namespace engine
