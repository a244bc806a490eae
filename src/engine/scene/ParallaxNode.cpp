#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addPlane(Node* child, int z, Vec2 ratio, Vec2 offset) {
  child->moveToParent(this, z);
  placePlane(planes_.emplace_back(Plane{child, ratio, offset}));
}

void ParallaxNode::setPosition(Vec2 position) {
  Node::setPosition(position);
  for (const Plane& plane : planes_) placePlane(plane);
}

void ParallaxNode::placePlane(const Plane& plane) const {
  plane.node->setPosition(plane.offset + Vec2{x() * (plane.ratio.x - 1), y() * (plane.ratio.y - 1)});
}

}  // namespace engine
