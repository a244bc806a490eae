#pragma once

#include "game/Prelude.h"

namespace game {

/// Half of a jump's arc.
struct MyJump {
  /// Towards a higher `endPoint` the node leaves fast and arrives at the top of the arc; towards a lower one
  /// it falls from rest.
  static Action create(float seconds, Vec2 endPoint);
};

}  // namespace game
