#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// A window of `size()` onto a larger container, placed by its bottom-left corner. What lies outside the
/// window is not drawn, and buttons there cannot be pressed. While it follows the finger, the mouse wheel and
/// a touchpad over the window scroll it too.
class ScrollView : public Node {
 public:
  enum class Axis { Horizontal, Vertical };

  static ScrollView* create(Size view, Size content, Axis axis) {
    return make<ScrollView>(view, content, axis);
  }
  ScrollView(Size view, Size content, Axis axis);

  /// Where the contents go.
  Node* container() const { return container_; }
  /// The container's position. Code may set it beyond the content's edges; a finger may not.
  Vec2 offset() const { return container_->position(); }
  void setOffset(Vec2 offset);
  void glideTo(Vec2 offset);
  /// On by default.
  void setFollowsFinger(bool follows) { followsFinger_ = follows; }

  bool isInWindow(Vec2 world) const;
  void update(float dt) override;

 protected:
  void drawTree(Renderer& renderer, const Transform& toWorld) override;

 private:
  bool grab(const Touch& touch);
  bool turn(const Scroll& scroll);
  void scrollBy(Vec2 distance);

  Ref<Node> container_;
  Axis axis_;
  bool followsFinger_ = true;
  std::optional<int> finger_;
  Vec2 draggedThisFrame_;
  Vec2 velocity_;
};

}  // namespace engine
