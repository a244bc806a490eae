/*
 * Plays stage 4-5, where moving rows are stopped one above the other, through a miss, a bomb and a
 * crown that dodges. The plays stop rows at a given column or tap at once, and walkthrough
 * functions bring the stage to the bombs or the crown. The single tests check the trimming of
 * rows, the limits of the side bars and the "Naive" achievement.
 */
#include "play/StageTables.h"
#include "walkthroughs/Stage4_5.h"

namespace game {
namespace {

using namespace stage4_5;

constexpr StageIndex kStage{4, 5};

// The first rows are three cells wide, so columns 0 to 2 and 3 to 5 have none in common.
void missTheStack(StagePilot& pilot) {
  stopRowAt(pilot, 0);
  stopRowAt(pilot, 3);
}

void landABomb(StagePilot& pilot) {
  playToTheBombs(pilot);
  stopRowAt(pilot, kStackColumn);
  EXPECT_TRUE(pilot.picture("Slime_tear.png"));
  tapStop(pilot);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_bomb_tick.mp3"), 1);
}

/// Two open columns are one too many.
void stopTheCrownRightOverTheStack(StagePilot& pilot) {
  playToTheCrown(pilot);
  dragRightBarTo(pilot, kStackColumn);
  const RowLayer* crown = awaitRow(pilot);
  // The finger goes down early, as it is lifting it that stops the row. The crown then ends one
  // column to the left of where it was.
  pilot.fingerDown(Driver::middleOf(pilot.picture("Thumb_dpad_slime.png")));
  pilot.until([&] { return crown->pos == kStackColumn; });
  pilot.fingerUp();
  EXPECT_EQ(crown->pos, kStackColumn - 1);
}

const Trap kTraps[] = {
    {"Miss", kStage, {}, missTheStack, "Audio_boos.mp3"},
    {"BombOnTheStack", kStage, {}, landABomb, "Atomic_explosion.png"},
    {"DodgingCrown", kStage, {}, stopTheCrownRightOverTheStack, "Crown.png"},
};
STAGE_TABLE(Stage4_5, TrapTest, kTraps);

TEST(Stage4_5, WhatOverhangsIsLost) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  stopRowAt(pilot, 2);
  stopRowAt(pilot, 1);
  const RowLayer* trimmed = stageOf(pilot)->getPreviousRow();
  // The rows cover columns 2 to 4 and 1 to 3. They share 2 and 3, so the upper one now begins at 2
  // and the next comes with two cells.
  EXPECT_EQ(trimmed->pos, 2);
  EXPECT_EQ(awaitRow(pilot)->count, 2);
  pilot.seconds(0.1f);
  EXPECT_EQ(trimmed->cells()[0]->opacity(), 0);
  EXPECT_EQ(pilot.pictures("Slime_angry.png").size(), 2);
}

TEST(Stage4_5, TheBarsMoveOnlyForTheCrownAndLeaveOneColumn) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  dragLeftBarTo(pilot, 3);
  // The bars do not answer before the crown comes, and the tag stays at -1.
  EXPECT_EQ(stageOf(pilot)->getLeftVer()->tag(), -1);

  playToTheCrown(pilot);
  dragLeftBarTo(pilot, 3);
  dragRightBarTo(pilot, 0);
  dragLeftBarTo(pilot, 6);
  // Each bar is dragged past the other but is held back. With the left one at 2 and the right one
  // at 4, only column 3 is open.
  EXPECT_EQ(stageOf(pilot)->getLeftVer()->tag(), 2);
  EXPECT_EQ(stageOf(pilot)->getRightVer()->tag(), 4);
  tapStop(pilot);
  pilot.awaitFail();
}

TEST(Stage4_5, AchievementNaive) {
  StagePilot pilot(kStage);
  playToTheBombs(pilot);
  pilot.seconds(2);
  EXPECT_FALSE(AchievementManager::isAccomplished("Naive"));
  pilot.tap(pilot.picture("Bomb2.png"));
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Naive"));
}

}  // namespace
}  // namespace game
