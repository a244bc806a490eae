#pragma once

#include "support/StagePilot.h"

namespace game::stage1_2 {

/// From the start: has the rope cut, steps back, and ends up on top of the fallen board.
void climbTheBoard(StagePilot& pilot);
void playToTheSwitch(StagePilot& pilot);
/// From the ground before the chasm to the second moving brick.
void rideTheBricks(StagePilot& pilot);
void playFromTheChasm(StagePilot& pilot);
void playFromTheSwitch(StagePilot& pilot);

}  // namespace game::stage1_2
