#include "engine/render/gles/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

static_assert(sizeof(Color) == 4, "SDL and GL take an array of colours as RGBA bytes");

}  // namespace

std::optional<Image> Image::load(const std::filesystem::path& png) {
  Surface surface(IMG_Load(png.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Image image(surface->w, surface->h);
  // Rows of four-byte pixels have no padding.
  std::memcpy(image.pixels_.data(), surface->pixels, image.pixels_.size() * sizeof(Color));
  return image;
}

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

bool Image::savePng(const std::filesystem::path& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width_,
                                                           height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
