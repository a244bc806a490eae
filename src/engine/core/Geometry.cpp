/*
 * Holds the longer parts of the affine arithmetic: bounding boxes, inverses and the flips of a
 * picture within its rectangle.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::enclose(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin());
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // Each axis moves the lower corner only where it points left or down: an `across` of (-4, 3)
  // shifts it by -4 in x, and adds 4 to the width and 3 to the height.
  return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = 1e9f;
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (area == 0) return {{}, {}, {kFarAway, kFarAway}};
  Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
  result.origin = -result.turn(origin);
  return result;
}

Transform flipping(Flip flip, const Rect& rect) {
  Transform turn;
  // In a rectangle of 20 by 10, (0, 10) stays put and (0, 0) goes to (20, 10). Neither side may be
  // zero, as each divides the other.
  if (has(flip, Flip::Diagonal)) {
    // Across the diagonal from the top-left corner: the picture's rows become its columns.
    turn = {{0, -rect.height / rect.width}, {-rect.width / rect.height, 0}, {rect.width, rect.height}};
  }
  if (has(flip, Flip::Horizontal)) turn = Transform{{-1, 0}, {0, 1}, {rect.width, 0}} * turn;
  if (has(flip, Flip::Vertical)) turn = Transform{{1, 0}, {0, -1}, {0, rect.height}} * turn;
  const Transform toCorner{.origin = rect.origin()};
  const Transform fromCorner{.origin = -rect.origin()};
  return toCorner * turn * fromCorner;
}

}  // namespace engine
