#pragma once

#include "support/StagePilot.h"

namespace game::stage2_6 {

/// From the fall with which every attempt begins, past the stick, to the foot of the wall.
void playToTheWall(StagePilot& pilot);

}  // namespace game::stage2_6
