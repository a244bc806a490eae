#pragma once

#include <GLES2/gl2.h>

#include <optional>
#include <vector>

#include "engine/render/gles/Image.h"

namespace engine {

/// A GL texture that is filled with images, each as near to the top as it will go.
class Page {
 public:
  /// The longest side that the GPU allows a texture: no more than 2048 on a small one.
  static int maxSide();
  /// Allows no more than `side` from now on, as a smaller GPU would; 0 goes back to the GPU's own limit.
  static void limitSide(int side);

  Page(int width, int height);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  ~Page();

  /// The top-left corner of the place that `image` was given, if there was room.
  std::optional<Vec2> add(const Image& image);
  Vec2 toTextureSpace(Vec2 texel) const { return {texel.x / width_, texel.y / height_}; }
  void bind(bool smooth);

 private:
  GLuint name_ = 0;
  int width_;
  int height_;
  bool smooth_ = true;
  std::vector<int> filledRows_;  // For each strip of a few columns.
};

}  // namespace engine
