#pragma once

#include "support/StagePilot.h"

namespace game::stage2_4 {

void takeTheWing(StagePilot& pilot);
void playToTheFirstWell(StagePilot& pilot);
void playToTheLowerStorey(StagePilot& pilot);

}  // namespace game::stage2_4
