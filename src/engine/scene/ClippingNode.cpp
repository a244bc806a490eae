/*
 * Draws the stencil between pushMask and applyMask, and the children between applyMask and
 * popMask; the order matters.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::drawTree(Renderer& renderer, const Transform& toWorld) {
  renderer.pushMask(alphaThreshold_);
  if (stencil_) stencil_->render(renderer, toWorld);
  renderer.applyMask(inverted_);
  Node::drawTree(renderer, toWorld);
  renderer.popMask();
}

}  // namespace engine
