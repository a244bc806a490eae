#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the visible size that holds others. Like all in this file, it is placed by its bottom-left
/// corner.
class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }
  Layer();
};

/// The root of a tree. `init` may be run again; that keeps the children and listeners.
class Scene : public Node {
 public:
  static Scene* create() { return make<Scene>(); }
  Scene();
};

/// A rectangle of one colour.
class ColorLayer : public Layer {
 public:
  /// The alpha of `color` becomes the opacity.
  static ColorLayer* create(Color color, Size size) { return make<ColorLayer>(color, size); }
  /// Of the visible size.
  static ColorLayer* create(Color color);
  ColorLayer(Color color, Size size);

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
