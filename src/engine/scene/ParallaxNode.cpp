/*
 * Shifts each plane inside the node against the node's own movement, every time the node is
 * placed.
 */
#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addPlane(Node* child, int z, Vec2 ratio) {
  const Vec2 home = child->position();
  child->moveToParent(this, z);
  placePlane(planes_.emplace_back(Plane{child, ratio, home}));
}

void ParallaxNode::setPosition(Vec2 position) {
  Node::setPosition(position);
  for (const Plane& plane : planes_) placePlane(plane);
}

Vec2 ParallaxNode::ratioOf(const Node* child) const {
  for (const Plane& plane : planes_) {
    if (plane.node.get() == child) return plane.ratio;
  }
  return {1, 1};
}

void ParallaxNode::placePlane(const Plane& plane) const {
  // The node already carries the child along, so only the difference is added: at x 100, ratio
  // 0.25 and home 10 the child gets -65, which is 35 outside an unscaled node.
  plane.node->setPosition(plane.home + Vec2{x() * (plane.ratio.x - 1), y() * (plane.ratio.y - 1)});
}

}  // namespace engine
