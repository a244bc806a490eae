#pragma once

#include "support/StagePilot.h"

namespace game::stage3_2 {

/// From the start, past the mark and the pit, to the ground before the gun's bricks with the gun in hand.
void fetchTheGun(StagePilot& pilot);
/// Fires to the right until the beast begins to topple.
void shootTheBeast(StagePilot& pilot);

}  // namespace game::stage3_2
