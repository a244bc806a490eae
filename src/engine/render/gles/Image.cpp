/*
 * Loads pictures into memory as packed RGBA rows and saves them as PNG, leaving the decoding and
 * encoding to SDL_image. Loading reads the bytes, decodes them, converts other pixel formats and
 * copies the result; a step that fails ends it with no image. Surfaces sit in owning pointers, so
 * they are freed on every way out.
 */
#include "engine/render/gles/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/storage/ReadFile.h"

namespace engine {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

static_assert(sizeof(Color) == 4, "SDL and GL take an array of colours as RGBA bytes");

}  // namespace

std::optional<Image> Image::load(const std::filesystem::path& png, std::string* whyNot) {
  const auto fail = [whyNot](std::string why) -> std::optional<Image> {
    if (whyNot) *whyNot = std::move(why);
    return std::nullopt;
  };
  const std::optional<std::string> bytes = readFile(png, whyNot);
  if (!bytes) return std::nullopt;
  // SDL_image leaves its reason to the PNG library, which says it on stderr without the file's name.
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
  if (!surface) return fail("damaged: its pixels do not decode");
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The converted surface is made before `reset` frees the old one. A failed conversion leaves
    // null, which the next check catches.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return fail(std::string("its pixels cannot be converted: ") + SDL_GetError());
  Image image(surface->w, surface->h);
  // Rows of four-byte pixels have no padding.
  std::memcpy(image.pixels_.data(), surface->pixels, image.pixels_.size() * sizeof(Color));
  return image;
}

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

bool Image::savePng(const std::filesystem::path& file) const {
  // The surface only borrows this image's pixels, so freeing it leaves them alone. SDL wants a
  // pointer that is not const, though saving just reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width_,
                                                           height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
