#pragma once

#include "support/StagePilot.h"

namespace game::stage4_4 {

/// Jumps at `takeOffX` from the grey bricks as they give way, knocks the ceiling, and falls back to the bank.
void revealTheCeiling(StagePilot& pilot, float takeOffX = 640);
void playToTheCheckpoint(StagePilot& pilot);
void awaitTheDoubleJump(StagePilot& pilot);
void crossTheFirstGap(StagePilot& pilot);
void playFromTheCheckpoint(StagePilot& pilot);
void playWithTheDoubleJump(StagePilot& pilot);

}  // namespace game::stage4_4
