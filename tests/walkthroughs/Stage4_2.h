#pragma once

#include "support/StagePilot.h"

namespace game::stage4_2 {

void passTheStick(StagePilot& pilot);
/// From the first checkpoint.
void playFromThePit(StagePilot& pilot);
/// From the near bank: boards the boat and keeps up with it, until it has crossed or the hero is dead.
void rideTheBoat(StagePilot& pilot);
void playFromTheFarBank(StagePilot& pilot);
void playFromTheTower(StagePilot& pilot);

}  // namespace game::stage4_2
