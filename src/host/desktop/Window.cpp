#include "host/desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "host/desktop/Environment.h"
#include "host/desktop/Options.h"
#include "host/desktop/StartError.h"

namespace desktop {
namespace {

using engine::Size;

[[noreturn]] void giveUp(std::string_view what) {
  throw StartError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
const char* videoDrivers() {
  const bool x11 = !environment("DISPLAY").empty();
  const bool wayland = !environment("WAYLAND_DISPLAY").empty();
  if (!x11 && !wayland) throw StartError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  return !wayland ? "x11" : x11 ? "x11,wayland" : "wayland";
}

void askFor(const engine::SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

Size wantedSize(const Options& options) {
  SDL_DisplayMode desktop;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) return {desktop.w, desktop.h};
  return {options.width, options.height};
}

SDL_Window* open(const char* title, const engine::SurfaceFormat& format, Size size, bool fullscreen) {
  askFor(format);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height), flags);
  if (!window) giveUp("cannot open a window");
  return window;
}

Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  getSize(window, &width, &height);
  return {width, height};
}

}  // namespace

Window::Video::Video() {
  if (environment("SDL_VIDEODRIVER").empty()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers(), SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) giveUp("no display");
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(const char* title, const engine::SurfaceFormat& format, const Options& options)
    : firstSize_(wantedSize(options)),
      window_(open(title, format, firstSize_, options.fullscreen), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) giveUp("the display has no OpenGL ES 2");
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // Or an input method would take Space and Shift for itself.
}

void Window::setIcon(const std::filesystem::path& picture) {
  SDL_Surface* icon = IMG_Load(picture.c_str());
  if (!icon) return;
  SDL_SetWindowIcon(window_.get(), icon);
  SDL_FreeSurface(icon);
}

Size Window::size() const {
  return measure(window_.get(), SDL_GetWindowSize);
}

Size Window::pixelSize() const {
  return measure(window_.get(), SDL_GL_GetDrawableSize);
}

void Window::present() {
  SDL_GL_SwapWindow(window_.get());
}

}  // namespace desktop
