#pragma once

#include "game/Prelude.h"

namespace game {

/// Lets a node that is anchored at its centre be measured and placed by its edges and corners.
class CooBase {
 public:
  /// The left-bottom corner, in the parent's space.
  virtual Vec2 getOrigin() const = 0;
  /// Unscaled, and so are the far edges below.
  virtual Size getSize() const = 0;
  virtual void mySetPosition(Vec2 position) = 0;

  Rect getRealBounds() const { return Rect::at(getOrigin(), getSize()); }
  float getMinX() const { return getOrigin().x; }
  float getMinY() const { return getOrigin().y; }
  float getMidX() const { return getRealBounds().middle().x; }
  float getMidY() const { return getRealBounds().middle().y; }
  float getMaxX() const { return getRealBounds().right(); }
  float getMaxY() const { return getRealBounds().top(); }
  float myGetWidth() const { return getSize().width; }
  float myGetHeight() const { return getSize().height; }
  /// The middle in the node's own space: the place for a child, not the node's position.
  Vec2 getCenter() const { return getSize().middle(); }

  void setLeftBottomPostion(Vec2 corner) { placeByCorner(corner, {1, 1}); }
  void setLeftTopPostion(Vec2 corner) { placeByCorner(corner, {1, -1}); }
  void setRightBottomPostion(Vec2 corner) { placeByCorner(corner, {-1, 1}); }
  void setRightTopPostion(Vec2 corner) { placeByCorner(corner, {-1, -1}); }

 protected:
  ~CooBase() = default;

  /// The size whose corners the setters above place.
  virtual Size placedSize() const { return getSize(); }

 private:
  void placeByCorner(Vec2 corner, Vec2 inward) {
    const Vec2 half = placedSize().middle();
    mySetPosition(corner + Vec2{inward.x * half.x, inward.y * half.y});
  }
};

}  // namespace game
