#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its children only where its stencil draws, or, inverted, only where it does not.
class ClippingNode : public Node {
 public:
  static ClippingNode* create() { return make<ClippingNode>(); }

  /// The stencil is placed in this node's space. It may also be a child, and must be one to run actions.
  /// A hidden stencil draws nowhere.
  void setStencil(Node* stencil) { stencil_ = stencil; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  /// Only the stencil's pixels with more alpha than this (0 to 1) count.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

 protected:
  void drawTree(Renderer& renderer, const Transform& toWorld) override;

 private:
  Ref<Node> stencil_;
  bool inverted_ = false;
  float alphaThreshold_ = 0;
};

}  // namespace engine
