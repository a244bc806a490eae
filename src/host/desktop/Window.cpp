/*
 * Opens an SDL window with an OpenGL ES 2 context, and gives out its sizes, sets its icon and
 * swaps its buffers. Video chooses the display driver and starts SDL; then a size is chosen, the
 * window opened and the context made in it. Failure in starting SDL or making the window or
 * context ends in a StartError, while trouble with the icon is passed over. Destruction runs the
 * other way: context, window, then SDL itself.
 */
#include "host/desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "host/desktop/Environment.h"
#include "host/desktop/Options.h"
#include "host/desktop/StartError.h"

namespace desktop {
namespace {

using engine::Size;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Pixel = std::uint32_t;  // ARGB

/// Larger icons are shrunk: from 2048 × 2048 on, the X server refuses one, and that ends the game.
constexpr int kLargestIcon = 256;

// Call it straight after the SDL call that failed, before another can replace the error text.
[[noreturn]] void giveUp(std::string_view what) {
  throw StartError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
const char* videoDrivers() {
  const bool x11 = !environment("DISPLAY").empty();
  const bool wayland = !environment("WAYLAND_DISPLAY").empty();
  if (!x11 && !wayland) throw StartError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // With both displays set, X11 is tried first and Wayland second.
  return !wayland ? "x11" : x11 ? "x11,wayland" : "wayland";
}

// Must come before the window is created, because SDL reads these attributes then.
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

/// As large as will fit in a room of `roomWidth` × `roomHeight`, in the same proportions; never larger.
Size fitted(std::int64_t width, std::int64_t height, std::int64_t roomWidth, std::int64_t roomHeight) {
  if (width <= roomWidth && height <= roomHeight) return {width, height};
  // Compares the proportions by cross-multiplying, in 64 bits. For 2000 × 1000 in a room of 1000 ×
  // 800, 1600000 is at least 1000000, so the width decides and the result is 1000 × 500. The lower
  // limit of 1 keeps a very thin shape from losing a side altogether.
  if (width * roomHeight >= height * roomWidth)
    return {roomWidth, std::max<std::int64_t>(1, height * roomWidth / width)};
  return {std::max<std::int64_t>(1, width * roomHeight / height), roomHeight};
}

/// A window larger than the display would only take memory: the part that cannot be seen is drawn too.
Size wantedSize(const Options& options) {
  SDL_DisplayMode desktop;
  // If the desktop's mode cannot be read, full screen falls through to the sizing of an ordinary
  // window.
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) return {desktop.w, desktop.h};
  SDL_Rect usable;
  // With no usable area known, the requested size is taken as it is.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return {options.width, options.height};
  }
  return fitted(options.width, options.height, usable.w, usable.h);
}

SDL_Window* open(const char* title, const engine::SurfaceFormat& format, Size size, bool fullscreen) {
  askFor(format);
  // High-density drawing means that the drawable may have more pixels than the window has units,
  // hence the separate size and pixelSize. Full screen keeps the desktop's own mode.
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

Pixel pixelAt(const SDL_Surface& picture, int x, int y) {
  // The pitch is the length of a row in bytes, with any padding, so it is divided by the four
  // bytes of a pixel.
  return static_cast<const Pixel*>(picture.pixels)[y * (picture.pitch / 4) + x];
}

/// Of an ARGB picture; weighted by opacity, so that a clear pixel lends no colour.
Pixel average(const SDL_Surface& picture, const SDL_Rect& box) {
  // For one opaque red pixel and one clear one, opacity is 255 and the red sum 255 × 255 = 65025.
  // Opacity is shared among both pixels, 255 / 2 = 127, but red is divided by opacity, 65025 / 255
  // = 255, and so stays at full strength.
  std::uint64_t opacity = 0;
  std::uint64_t sums[3] = {};
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      const Pixel pixel = pixelAt(picture, x, y);
      opacity += pixel >> 24;
      for (int channel = 0; channel < 3; ++channel)
        sums[channel] += (pixel >> 24) * (pixel >> (16 - 8 * channel) & 0xff);
    }
  }
  // A box that is clear throughout would otherwise divide by zero below.
  if (opacity == 0) return 0;
  Pixel result = static_cast<Pixel>(opacity / (static_cast<std::uint64_t>(box.w) * box.h)) << 24;
  for (int channel = 0; channel < 3; ++channel)
    result |= static_cast<Pixel>(sums[channel] / opacity) << (16 - 8 * channel);
  return result;
}

/// Each pixel of the result is the average of the box of pixels of `picture` that it covers.
Surface shrunk(SDL_Surface& picture, Size size) {
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  // Converted first, because pixelAt and average read 32-bit ARGB and the file may hold another
  // format.
  const Surface argb(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  Surface icon(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
               SDL_FreeSurface);
  if (!argb || !icon || SDL_LockSurface(argb.get()) != 0) return {nullptr, SDL_FreeSurface};
  // Neighbouring boxes share an edge, so no pixel is missed or counted twice. From 600 to 256 the
  // edges run 0, 2, 4, 7. As the result is never larger than the picture, each box holds at least
  // one pixel.
  const auto edge = [](int i, int from, int to) { return static_cast<int>(std::int64_t{i} * from / to); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int left = edge(x, argb->w, width);
      const int top = edge(y, argb->h, height);
      const SDL_Rect box{left, top, edge(x + 1, argb->w, width) - left, edge(y + 1, argb->h, height) - top};
      static_cast<Pixel*>(icon->pixels)[y * (icon->pitch / 4) + x] = average(*argb, box);
    }
  }
  SDL_UnlockSurface(argb.get());
  return icon;
}

}  // namespace

Window::Video::Video() {
  // A driver named in the environment is left to stand, and the check for a display is then
  // skipped.
  if (environment("SDL_VIDEODRIVER").empty()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers(), SDL_HINT_OVERRIDE);
  }
  // Otherwise SDL would also report a finger as a mouse, and InputQueue would count one tap as
  // two.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) giveUp("no display");
}

Window::Video::~Video() {
  // Shuts down all of SDL, not just video, so whatever else uses it must be gone by then.
  SDL_Quit();
}

// The members are initialised in the order of their declaration: measuring the display needs SDL's
// video running, and the context needs the window.
Window::Window(const char* title, const engine::SurfaceFormat& format, const Options& options)
    : firstSize_(wantedSize(options)),
      window_(open(title, format, firstSize_, options.fullscreen), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) giveUp("the display has no OpenGL ES 2");
  // Asks for swaps in step with the display; a refusal is not treated as an error.
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // Or an input method would take Space and Shift for itself.
}

void Window::setIcon(const std::filesystem::path& picture) {
  Surface icon(IMG_Load(picture.c_str()), SDL_FreeSurface);  // Null if it is missing or damaged.
  if (icon && std::max(icon->w, icon->h) > kLargestIcon) {
    // A picture of 1024 × 512 becomes 256 × 128. If shrinking fails, the icon is null and none is
    // set.
    icon = shrunk(*icon, fitted(icon->w, icon->h, kLargestIcon, kLargestIcon));
  }
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

Size Window::size() const {
  return measure(window_.get(), SDL_GetWindowSize);
}

// In drawable pixels, which is what GL works in; do not mix it with the units of size.
Size Window::pixelSize() const {
  return measure(window_.get(), SDL_GL_GetDrawableSize);
}

void Window::present() {
  SDL_GL_SwapWindow(window_.get());
}

}  // namespace desktop
