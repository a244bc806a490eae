#pragma once

#include "support/StagePilot.h"

namespace game::stage3_6 {

/// Taps a button, and waits as long as a quick finger needs to tap again.
void tapBriskly(StagePilot& pilot, const Node* button);
void explodeTheMoneyBoard(StagePilot& pilot);
/// Buys soldiers until the king lets his beast out.
void besiege(StagePilot& pilot);
void dragTheBoardAside(StagePilot& pilot);
void uncoverTheGirlButton(StagePilot& pilot);

}  // namespace game::stage3_6
