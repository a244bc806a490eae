#pragma once

#include "support/StagePilot.h"

namespace game::stage2_5 {

void sitOutTheSlimes(StagePilot& pilot);
void playToTheUpperBricks(StagePilot& pilot);
/// From the upper bricks down to the floor, east of the first stick.
void followTheStickRound(StagePilot& pilot);
void fetchTheGun(StagePilot& pilot);

void playFromTheUpperBricks(StagePilot& pilot);
void playFromTheClimbingBrick(StagePilot& pilot);
void playFromTheStarBricks(StagePilot& pilot);

}  // namespace game::stage2_5
