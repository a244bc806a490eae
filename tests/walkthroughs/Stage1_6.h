#pragma once

#include "support/StagePilot.h"

namespace game::stage1_6 {

void skipTheTalk(StagePilot& pilot);
/// Jumps the six slimes of the first three rounds.
void surviveThreeRounds(StagePilot& pilot);
void winTheFight(StagePilot& pilot);

}  // namespace game::stage1_6
