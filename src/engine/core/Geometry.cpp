#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::enclose(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin());
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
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

}  // namespace engine
