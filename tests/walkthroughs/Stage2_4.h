#pragma once

#include "support/StagePilot.h"

namespace game::stage2_4 {

/// Ends on its brink, with the wing taken and the saws above it fallen.
void playToTheFirstShaft(StagePilot& pilot);
void throwTheSwitch(StagePilot& pilot);
/// Ends in the air, just over the floor of saws.
void flyDownTheFirstShaft(StagePilot& pilot);
/// Ends on the ground behind the blowers.
void flyUpTheSecondShaft(StagePilot& pilot);

}  // namespace game::stage2_4
