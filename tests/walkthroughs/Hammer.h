#pragma once

#include "support/StagePilot.h"

namespace game {

/// Waits for the hammer button, and holds it until the plank spans that many pixels.
void layBridge(StagePilot& pilot, int span);

}  // namespace game
