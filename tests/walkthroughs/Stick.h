#pragma once

#include "game/stages/common/RotatingStick.h"
#include "support/StagePilot.h"

namespace game {

/// Waits until the stick points that way, in degrees counter-clockwise from upright.
inline void awaitAngle(StagePilot& pilot, const RotatingStick* stick, float degrees, float tolerance = 5) {
  pilot.surviveUntil(
      [&] { return std::abs(std::remainder(toDegrees(stick->angle()) - degrees, 360.f)) < tolerance; });
}

}  // namespace game
