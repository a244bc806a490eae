/*
 * Packs images into one OpenGL texture. For each strip four pixels wide, `filledRows_` holds the
 * first row that is free all the way down, and `add` picks the place with the smallest such row,
 * marks it as taken and uploads the pixels.
 */
#include "engine/render/gles/Page.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kStripWidth = 4;

int sideLimit = 0;

int stripsFor(int width) {
  // Rounds up, so an image 5 pixels wide takes 2 strips.
  return (width + kStripWidth - 1) / kStripWidth;
}

void setFilter(bool smooth) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

}  // namespace

int Page::maxSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return sideLimit > 0 ? std::min(side, sideLimit) : side;
}

void Page::limitSide(int side) {
  sideLimit = side;
}

Page::Page(int width, int height) : width_(width), height_(height), filledRows_(stripsFor(width)) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  setFilter(smooth_);
}

Page::~Page() {
  glDeleteTextures(1, &name_);
}

std::optional<Vec2> Page::add(const Image& image) {
  const int strips = stripsFor(image.width());
  // Starting at `height_` means no place yet; an image too wide for the page keeps it and is
  // refused below.
  PixelRect place{0, height_, image.width(), image.height()};
  for (int x = 0; x + place.width <= width_; x += kStripWidth) {
    const auto first = filledRows_.begin() + x / kStripWidth;
    if (*first >= place.y) continue;
    // An image rests on the fullest of its strips. On a page 16 wide with rows 5, 5, 0, 3 filled,
    // one 6 wide goes to x 8, y 3.
    const int y = *std::max_element(first, first + strips);
    if (y < place.y) place = {x, y, place.width, place.height};
  }
  if (place.y + place.height > height_) return {};
  std::fill_n(filledRows_.begin() + place.x / kStripWidth, strips, place.y + place.height);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.width, place.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  &image.at(0, 0));
  return Vec2{place.x, place.y};
}

void Page::bind(bool smooth) {
  glBindTexture(GL_TEXTURE_2D, name_);
  // The filter belongs to the bound texture, so it is set after binding, and only when it changes.
  if (smooth != smooth_) setFilter(smooth);
  smooth_ = smooth;
}

}  // namespace engine
