#pragma once

#include "support/StagePilot.h"

namespace game::stage3_4 {

void rideTheCloud(StagePilot& pilot);
/// From the checkpoint to the far side of the bridge.
void crossTheBridge(StagePilot& pilot);
/// From the checkpoint until he stands before the open door.
void openTheDoor(StagePilot& pilot);
void playFromTheBridge(StagePilot& pilot);

}  // namespace game::stage3_4
