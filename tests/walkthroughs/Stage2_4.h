#pragma once

#include "support/StagePilot.h"

namespace game::stage2_4 {

/// Flaps along until he is at `x`, never sinking far below `y`. The arrow keys are then released.
void flyTo(StagePilot& pilot, float x, float y);
void takeTheWing(StagePilot& pilot);
void playToTheFirstWell(StagePilot& pilot);
void playToTheLowerStorey(StagePilot& pilot);

}  // namespace game::stage2_4
