/*
 * Finds where nodes lie and whether a point or touch hits them, working from a node's box, which
 * is in its parent's space. Hit tests carry the world point down into that space, while the
 * grandparent conversions go up by adding the origin of the parent's box.
 */
#include "game/util/CooUtil.h"

namespace game {

namespace {

Vec2 parentOrigin(const Node& node) {
  return node.parent() ? node.parent()->box().origin() : Vec2{};
}

Vec2 toParentSpace(const Node& node, Vec2 worldPoint) {
  // Without a parent, the box is taken to be in world space already.
  return node.parent() ? node.parent()->toLocal(worldPoint) : worldPoint;
}

}  // namespace

Rect CooUtil::getBoundsInParentParent(const Node* node) {
  if (!node) return {};
  const Rect box = node->box();
  return Rect::at(box.origin() + parentOrigin(*node), box.size());
}

Vec2 CooUtil::getPositionInParentParent(const Node* node) {
  return node ? node->position() + parentOrigin(*node) : Vec2{};
}

Vec2 CooUtil::getPointInCorner(const Rect& rect, Corner corner) {
  switch (corner) {
    case Corner::LeftTop:
      return {rect.left(), rect.top()};
    case Corner::LeftBottom:
      return {rect.left(), rect.bottom()};
    case Corner::RightTop:
      return {rect.right(), rect.top()};
    case Corner::RightBottom:
      return {rect.right(), rect.bottom()};
  }
  // Reached only by a value outside the enumeration.
  return {};
}

Vec2 CooUtil::getPointInCorner(const Node* node, Corner corner) {
  return node ? getPointInCorner(node->box(), corner) : Vec2{};
}

Rect CooUtil::makeExtraRect(const Rect& rect, float dx, float dy) {
  // The size grows by twice the margin to keep the middle in place: with `dx` 5, an x of 10 and a
  // width of 20 become 5 and 30.
  return {rect.x - dx, rect.y - dy, rect.width + 2 * dx, rect.height + 2 * dy};
}

bool CooUtil::isNodeContainsPoint(const Node* node, Vec2 worldPoint) {
  return node && node->box().contains(toParentSpace(*node, worldPoint));
}

bool CooUtil::isNodeContainsTouch(const Node* node, const Touch& touch, float dx, float dy) {
  // The margins count in the parent's units, since the box is grown there.
  return node && makeExtraRect(node->box(), dx, dy).contains(toParentSpace(*node, touch.location));
}

}  // namespace game
