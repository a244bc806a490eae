/*
 * Plays a stacking game by stopping sliding rows on a chosen column. The row now on the move is
 * polled from the stage, and its type tells when the slimes give way to the bombs and later to the
 * crown. Finally two bars are dragged to either side of the stack's column before the last tap.
 */
#include "walkthroughs/Stage4_5.h"

namespace game::stage4_5 {
namespace {

constexpr float kReactionTime = 0.12f;

void dragBar(StagePilot& pilot, const Node* bar, float x) {
  pilot.drag(bar->position(), {x, bar->y()}, 0.6f);
}

void play(StagePilot& pilot) {
  playToTheCrown(pilot);
  dragLeftBarTo(pilot, kStackColumn);
  dragRightBarTo(pilot, kStackColumn);
  pilot.seconds(0.5f);
  tapStop(pilot);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({4, 5}, play);

}  // namespace

const RowLayer* awaitRow(StagePilot& pilot) {
  pilot.until([&] { return stageOf(pilot)->getCurrentRow() != nullptr; });
  return stageOf(pilot)->getCurrentRow();
}

void tapStop(StagePilot& pilot) {
  pilot.tap(pilot.picture("Thumb_dpad_slime.png"));
}

void stopRowAt(StagePilot& pilot, int column) {
  const RowLayer* row = awaitRow(pilot);
  // If the row is already on the column, it has to leave and return, so that the tap comes early
  // in its stay and not at the tail end.
  pilot.until([&] { return row->pos != column; });
  pilot.until([&] { return row->pos == column; });
  pilot.seconds(kReactionTime);
  tapStop(pilot);
}

/// Five bombs miss only a stack within two columns of a side, so two rows are stopped askew to trim it.
void playToTheBombs(StagePilot& pilot) {
  pilot.awaitCurtain();
  for (const int column : {0, 1, 0}) stopRowAt(pilot, column);
  while (awaitRow(pilot)->type == RowLayer::Type::Slimes) stopRowAt(pilot, kStackColumn);
}

void playToTheCrown(StagePilot& pilot) {
  playToTheBombs(pilot);
  // The loop in `playToTheBombs` ended on the first row that is not slimes, and this stops that
  // one, on column 2.
  stopRowAt(pilot, 2);
  while (awaitRow(pilot)->type == RowLayer::Type::Slimes) stopRowAt(pilot, kStackColumn);
}

void dragLeftBarTo(StagePilot& pilot, int column) {
  dragBar(pilot, stageOf(pilot)->getLeftVer(), stageOf(pilot)->columnX(column));
}

void dragRightBarTo(StagePilot& pilot, int column) {
  // The right bar belongs where the next column starts: for column 1 the bars go to `columnX(1)`
  // and `columnX(2)`.
  dragBar(pilot, stageOf(pilot)->getRightVer(), stageOf(pilot)->columnX(column + 1));
}

}  // namespace game::stage4_5
