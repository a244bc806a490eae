#pragma once

#include "support/StagePilot.h"

namespace game::stage1_5 {

/// One bullet.
void fire(StagePilot& pilot);
/// Jumps on the spot, and fires as he rises past the height `y`.
void fireAtHeight(StagePilot& pilot, float y);
/// Pulls the fire button away, and returns where it was.
Vec2 dragFireButtonTo(StagePilot& pilot, Vec2 point);

void playFromTheCouple(StagePilot& pilot);
void playFromThePit(StagePilot& pilot);

}  // namespace game::stage1_5
