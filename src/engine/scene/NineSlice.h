#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that stretches to `setSize` with its corners unharmed, placed by its centre.
class NineSlice : public Node {
 public:
  /// Null if the picture does not load.
  static NineSlice* create(std::string_view file, Rect capInsets = {});
  NineSlice() { setAnchor({0.5f, 0.5f}); }

  /// The node takes the picture's size. If that does not load, nothing changes and the result is false.
  bool setPicture(std::string_view file);
  const std::string& pictureName() const { return frame_.name; }
  Size pictureSize() const { return frame_.rect.size(); }
  /// The part that stretches, from the picture's top-left corner. Empty means the middle third.
  void setCapInsets(Rect capInsets) { capInsets_ = capInsets; }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  Frame frame_;
  Rect capInsets_;
};

}  // namespace engine
