#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Whole pixels. On a surface it is placed by its bottom-left corner, in an image by its top-left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the top.
class Image {
 public:
  /// Nothing if the file does not decode, and then `whyNot`, when given, says why.
  static std::optional<Image> load(const std::filesystem::path& png, std::string* whyNot = nullptr);
  Image(int width, int height, Color fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  Color& at(int x, int y) { return pixels_[y * width_ + x]; }
  const Color& at(int x, int y) const { return pixels_[y * width_ + x]; }

  bool savePng(const std::filesystem::path& file) const;

 private:
  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace engine
