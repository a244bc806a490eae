#pragma once

#include "support/StagePilot.h"

namespace game::stage4_1 {

void pullThePipeOut(StagePilot& pilot);
/// From the start: takes the bait, and climbs the cliff by the lower missile.
void playToTheCliff(StagePilot& pilot);
/// With time on his side, he clears the missile's way first, and then goes back down to fire it.
void playFromTheCliff(StagePilot& pilot);
/// From the cliff, with the upper missile on its way: lets it pass under him, and lands on it.
void boardFromTheCliff(StagePilot& pilot);
void crossTheSlabs(StagePilot& pilot);
void playFromTheSlabs(StagePilot& pilot);

}  // namespace game::stage4_1
