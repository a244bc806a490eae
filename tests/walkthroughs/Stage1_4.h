#pragma once

#include "support/StagePilot.h"

namespace game::stage1_4 {

void shelterOnTheBricks(StagePilot& pilot);
/// From the start to the map's far end.
void takeThePipe(StagePilot& pilot);
/// Takes the wing, and flies over the cactus as far as `x`.
void flyOverTheCactus(StagePilot& pilot, float x);
void lureTheHunter(StagePilot& pilot);
void playFromTheFarEnd(StagePilot& pilot);

}  // namespace game::stage1_4
