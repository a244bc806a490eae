#pragma once

#include "support/StagePilot.h"

namespace game::stage3_3 {

/// Waits until the saws are near, steps off at `edge`, and steers for `x`.
void stepDown(StagePilot& pilot, float edge, float x);

/// These follow one another, from the start.
void descendToTheFake(StagePilot& pilot);
void descendToTheSwitch(StagePilot& pilot);
void reachTheLastFloat(StagePilot& pilot);

}  // namespace game::stage3_3
