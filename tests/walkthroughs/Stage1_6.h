/*
 * Offers the moves of the stage 1-6 fight, from skipping the talk to winning.
 */
#pragma once

#include "support/StagePilot.h"

namespace game::stage1_6 {

void skipTheTalk(StagePilot& pilot);
void jumpSlimes(StagePilot& pilot, int count);
void surviveTwoRounds(StagePilot& pilot);
void winTheFight(StagePilot& pilot);

}  // namespace game::stage1_6
