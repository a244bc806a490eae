/*
 * Gives layers and scenes the visible size when they are made, and fills a colour layer's
 * rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() {
  Node::setSize(visibleSize());
}

Scene::Scene() {
  Node::setSize(visibleSize());
}

ColorLayer* ColorLayer::create(Color color) {
  return create(color, visibleSize());
}

ColorLayer::ColorLayer(Color color, Size size) {
  // Replaces the visible size that the Layer constructor has just set.
  Node::setSize(size);
  setColor(color);
  setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
  if (opacity() > 0) renderer.fillRect(toWorld, Rect::at({}, size()), drawColor());
}

}  // namespace engine
