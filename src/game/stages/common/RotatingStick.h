#pragma once

#include "game/stages/common/TrapStageLayer.h"

namespace game {

inline constexpr float kQuarterTurn = kPi / 2;

/// A deadly stick that turns about its foot. Angles and spins are the physics': radians, counter-clockwise,
/// from upright.
class RotatingStick : public GameObject {
 public:
  static RotatingStick* add(TrapStageLayer& stage, Vec2 pivot, float spin, float angle = 0,
                            std::string_view picture = "RotateStick.png");

  /// Zero once the stick has been removed.
  float angle() const;
  float spin() const;
  void setSpin(float spin);
  /// Removes this stick, and returns the long one that takes its place.
  RotatingStick* lengthen(TrapStageLayer& stage);
};

}  // namespace game
