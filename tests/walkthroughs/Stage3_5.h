#pragma once

#include "support/StagePilot.h"

namespace game::stage3_5 {

void bounceOffThePatch(StagePilot& pilot);
void playToTheLedge(StagePilot& pilot);
/// From the ledge to the ceiling beyond the dodging saws.
void foolTheDodgingSaws(StagePilot& pilot);
void playFromTheLedge(StagePilot& pilot);

}  // namespace game::stage3_5
