#pragma once

#include "game/Prelude.h"

namespace game {

enum class Corner { LeftTop = 0, LeftBottom = 1, RightTop = 2, RightBottom = 3 };

/// Node and touch geometry. A null node gives zero or false.
class CooUtil {
 public:
  CooUtil() = delete;

  /// These two hold only while the parent is neither scaled nor turned.
  static Rect getBoundsInParentParent(const Node* node);
  static Vec2 getPositionInParentParent(const Node* node);

  static Vec2 getPointInCorner(const Rect& rect, Corner corner);
  static Vec2 getPointInCorner(const Node* node, Corner corner);

  /// `rect`, grown by `dx` on the left and on the right, and by `dy` below and above.
  static Rect makeExtraRect(const Rect& rect, float dx, float dy);
  static bool isNodeContainsPoint(const Node* node, Vec2 worldPoint);
  /// The margins are those of `makeExtraRect`.
  static bool isNodeContainsTouch(const Node* node, const Touch& touch, float dx = 0, float dy = 0);
};

}  // namespace game
