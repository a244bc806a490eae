#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// A loaded picture file. `Assets` makes them, one for each file.
class Texture : public Object {
 public:
  Texture(std::string name, std::filesystem::path file, Size size);

  const std::string& name() const { return name_; }
  /// Never used again, even when this texture has gone.
  int id() const { return id_; }
  /// The copy with one or with two pixels a point. The second need not exist.
  std::filesystem::path file(int density) const;
  /// Whether the copy with two pixels a point has been found whole, and twice the size of the plain one.
  bool hasDenseCopy() const { return hasDenseCopy_; }
  void setHasDenseCopy(bool has) { hasDenseCopy_ = has; }
  /// In points, however dense the copy that is drawn.
  Size size() const { return size_; }
  /// Smooth or sharp filtering, for every sprite that shows this texture. Sharp shows only on a sprite that
  /// is scaled up a good deal.
  bool isSmooth() const { return smooth_; }
  void setSmooth(bool smooth) { smooth_ = smooth; }

 private:
  std::string name_;
  std::filesystem::path file_;
  int id_;
  Size size_;
  bool smooth_ = true;
  bool hasDenseCopy_ = false;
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
