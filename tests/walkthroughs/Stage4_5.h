#pragma once

#include "game/stages/chapter4/Stage4_5.h"
#include "support/StagePilot.h"

namespace game::stage4_5 {

inline Stage4_5Layer* stageOf(const StagePilot& pilot) {
  return pilot.stage<Stage4_5Layer>();
}

/// The column on which the walkthrough builds.
inline constexpr int kStackColumn = 1;

const RowLayer* awaitRow(StagePilot& pilot);
void tapStop(StagePilot& pilot);
/// Stops the next row with its first cell on that column.
void stopRowAt(StagePilot& pilot, int column);
/// Each ends when that row has appeared.
void playToTheBombs(StagePilot& pilot);
void playToTheCrown(StagePilot& pilot);
/// Drags a bar until it stands beside that column.
void dragLeftBarTo(StagePilot& pilot, int column);
void dragRightBarTo(StagePilot& pilot, int column);

}  // namespace game::stage4_5
