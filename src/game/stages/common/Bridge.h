#pragma once

#include "game/widgets/MyScale9Sprite.h"

namespace game {

/// A plank of any length. It has no body, and turns about a point just inside its left end.
MyScale9Sprite* makeBridge(float length);
void setBridgeLength(MyScale9Sprite* bridge, float length);

/// From the plank's left end to that point.
inline constexpr float kBridgeFoot = 6;

}  // namespace game
