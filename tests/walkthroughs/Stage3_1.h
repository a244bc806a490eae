#pragma once

#include "support/StagePilot.h"

namespace game::stage3_1 {

/// These two end when the hero has come to a stop.
void playToTheCloud(StagePilot& pilot);
void playToTheLaser(StagePilot& pilot);
void playFromTheLaser(StagePilot& pilot);

}  // namespace game::stage3_1
