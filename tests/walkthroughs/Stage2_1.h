#pragma once

#include "support/StagePilot.h"

namespace game::stage2_1 {

/// Over the falling floor, to knock the fourth brick.
void releaseThePoison(StagePilot& pilot);
void bounceThePoison(StagePilot& pilot);
/// Goes to `x`, and jumps there when the slime is at the brink.
void helpTheSlimeOverTheHole(StagePilot& pilot, float x);
void retreatOntoTheBricks(StagePilot& pilot);
/// From the top of the bricks, once the slime is on its way to the poison.
void climbFromTheSlime(StagePilot& pilot);
/// From the start to the pipe's near rim.
void climbThePipe(StagePilot& pilot);
void playFromThePipe(StagePilot& pilot);

}  // namespace game::stage2_1
