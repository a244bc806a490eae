#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, placed by its centre.
class Sprite : public Node {
 public:
  /// Without a picture.
  static Sprite* create() { return make<Sprite>(); }
  /// Null if the picture does not load.
  static Sprite* create(std::string_view file);
  static Sprite* create(const Frame& frame);
  Sprite() { setAnchor({0.5f, 0.5f}); }

  /// Shows a whole picture file. If that does not load, nothing changes and the result is false.
  virtual bool setPicture(std::string_view file);
  /// The sprite takes the frame's size. A frame without a texture is ignored.
  void setFrame(const Frame& frame);
  const Frame& frame() const { return frame_; }
  const std::string& pictureName() const { return frame_.name; }
  Texture* texture() const { return frame_.texture; }
  /// Turns the picture within the sprite's own rectangle, which stays where it is.
  void setFlip(Flip flip) { flip_ = flip; }
  Flip flip() const { return flip_; }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  Frame frame_;
  Flip flip_ = Flip::None;
};

/// A holder for many sprites of one texture, placed by its bottom-left corner.
class SpriteBatch : public Node {
 public:
  /// Null if the picture does not load.
  static SpriteBatch* create(std::string_view file);
  explicit SpriteBatch(Texture* texture) : texture_(texture) {}

  Texture* texture() const { return texture_; }

 private:
  Ref<Texture> texture_;
};

}  // namespace engine
