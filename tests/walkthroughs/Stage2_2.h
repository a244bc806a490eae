#pragma once

#include "support/StagePilot.h"

namespace game::stage2_2 {

/// From the start on to the first shuttle, until it stops.
void rideTheFirstShuttle(StagePilot& pilot);
void playToThePillar(StagePilot& pilot);
/// From the pillar to the top of the three-cornered brick, where it has slid to.
void crossTheSecondPit(StagePilot& pilot);
/// From the first bricks of the last pit: makes the king escape twice, and ends in front of his sword.
void chaseTheKing(StagePilot& pilot);
void playFromThePillar(StagePilot& pilot);
void playFromTheTriBrick(StagePilot& pilot);

}  // namespace game::stage2_2
