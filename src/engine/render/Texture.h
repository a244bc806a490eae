#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// A loaded picture file. `Assets` makes them, one for each file.
class Texture : public Object {
 public:
  Texture(std::string name, Size size) : name_(std::move(name)), size_(size) {}

  const std::string& name() const { return name_; }
  /// In points, however dense the copy that is drawn.
  Size size() const { return size_; }
  /// Smooth or sharp filtering, for every sprite that shows this texture.
  bool isSmooth() const { return smooth_; }
  void setSmooth(bool smooth) { smooth_ = smooth; }

 private:
  std::string name_;
  Size size_;
  bool smooth_ = true;
};

/// A part of a texture that a sprite can show. One without a texture stands for a picture that did not load.
struct Frame {
  Ref<Texture> texture;
  Rect rect;  ///< In points, from the texture's top-left corner.
  std::string name;

  static Frame whole(Texture* texture) { return {texture, Rect::at({}, texture->size()), texture->name()}; }
  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
