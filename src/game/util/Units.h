#pragma once

#include "engine/core/Geometry.h"

namespace game {

/// The side of a map tile in pixels, which is also a metre to the physics.
inline constexpr float kTileSize = 24;

/// From tiles to pixels.
constexpr float tiles(float length) {
  return length * kTileSize;
}
constexpr engine::Vec2 tiles(float x, float y) {
  return {tiles(x), tiles(y)};
}
constexpr engine::Rect tiles(float x, float y, float width, float height) {
  return {tiles(x), tiles(y), tiles(width), tiles(height)};
}

}  // namespace game
