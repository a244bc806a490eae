#pragma once

#include "support/StagePilot.h"

namespace game::stage1_3 {

void swipeHeroLeft(StagePilot& pilot, float distance);
/// Waits for the start, and taps the walk button at that pace until the race is over.
void race(StagePilot& pilot, int tapsPerSecond);

}  // namespace game::stage1_3
