#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node whose children follow only a part of its movement, so that they seem to be further away.
class ParallaxNode : public Node {
 public:
  static ParallaxNode* create() { return make<ParallaxNode>(); }

  /// `child` moves by `ratio` of what this node moves, from where it stands. It may come from another parent.
  void addPlane(Node* child, int z, Vec2 ratio);
  void setPosition(Vec2 position) override;
  /// How `child` moves; (1, 1), as this node, for a node that is no plane of it.
  Vec2 ratioOf(const Node* child) const;

 private:
  struct Plane {
    Ref<Node> node;
    Vec2 ratio;
    Vec2 home;
  };

  void placePlane(const Plane& plane) const;

  std::vector<Plane> planes_;
};

}  // namespace engine
