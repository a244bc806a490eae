#pragma once

#include "support/StagePilot.h"

namespace game::stage1_1 {

void playToThePipe(StagePilot& pilot);
/// From the ground east of the pipe: wakes the slime, retreats to the pipe, and drops down behind it.
void dropBehindTheSlime(StagePilot& pilot);
void passTheSlime(StagePilot& pilot);
void playFromThePipe(StagePilot& pilot);
void playFromTheRiver(StagePilot& pilot);

}  // namespace game::stage1_1
