#pragma once

#include "support/StagePilot.h"

namespace game::stage2_3 {

/// The middles of the answer bricks.
inline constexpr float kLeftBrick = 288;
inline constexpr float kRightBrick = 504;
/// Points of the map inside the answer boxes.
inline constexpr Vec2 kLeftBox{220, 270};
inline constexpr Vec2 kRightBox{570, 270};

int question(StagePilot& pilot);
/// Walks under the brick at `x` and jumps, without waiting for the verdict.
void jumpUnder(StagePilot& pilot, float x);
/// Answers from the current question on, until `number` is being asked.
void answerUpTo(StagePilot& pilot, int number);
/// From under one answer brick to the ground beyond the other.
void crossThePit(StagePilot& pilot, float from, float to);
void dragKingTo(StagePilot& pilot, Vec2 mapPoint);
void playOn(StagePilot& pilot);

}  // namespace game::stage2_3
