/*
 * Plays stage 1-1 through a StagePilot and checks its traps, its resume points and what a win
 * reports. A trap row joins a starting corner and a move to the picture or sound that the stage
 * should answer with, and a checkpoint row joins corners to the walkthrough that plays on from
 * there. The single tests below cover what a row cannot express, such as the order of events or a
 * state before and after a step.
 */
#include "play/StageTables.h"
#include "walkthroughs/Stage1_1.h"

namespace game {
namespace {

constexpr StageIndex kStage{1, 1};

// jumpTo gets the hero's own x, so he jumps on the spot before he walks. The walk can go either
// way: from 338 to 440 it leads right, from 626 to 425 it leads back left.
void knockAndWaitAt(StagePilot& pilot, float x) {
  pilot.jumpTo(pilot.hero()->x());
  pilot.walkTo(x);
}

void fleeBackOverThePipe(StagePilot& pilot) {
  pilot.steer(eDirection::Left);
  pilot.jump();
}

void jumpAtTheSlime(StagePilot& pilot) {
  pilot.runRightUntil(1210);
  pilot.jump();
}

void lingerOnTheSign(StagePilot& pilot) {
  knockAndWaitAt(pilot, 1540);
  pilot.jumpTo(1610);
  pilot.runRightUntil(1630);
  pilot.jumpTo(1800);
}

const Trap kTraps[] = {
    {"RunningDropping", kStage, Vec2{338, 120}, [](StagePilot& pilot) { knockAndWaitAt(pilot, 440); },
     "Audio_hero_dual_death.mp3"},
    {"SlimeFromTheBrick", kStage, Vec2{626, 120}, [](StagePilot& pilot) { knockAndWaitAt(pilot, 425); },
     "Slime_laugh.png"},
    {"SawsInTheGrass", kStage, Vec2{680, 120}, runRight, "Saw2.png"},
    {"Flower", kStage, Vec2{990, 120}, fleeBackOverThePipe, "BadFlower_1.png"},
    {"CopiedJump", kStage, Vec2{990, 120}, jumpAtTheSlime, "Slime_laugh.png"},
    {"Sword", kStage, Vec2{990, 120}, stage1_1::dropBehindTheSlime, "Slime_hand_with_sword.png"},
    {"BreakingSign", kStage, Vec2{1586, 120}, lingerOnTheSign, "Audio_brick_broken.mp3"},
};
STAGE_TABLE(Stage1_1, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"Pipe", kStage, {984, 120}, {984, 120}, stage1_1::playFromThePipe},
    {"River", kStage, {1500, 120}, {1512, 120}, stage1_1::playFromTheRiver},
};
STAGE_TABLE(Stage1_1, CheckpointTest, kCheckpoints);

TEST(Stage1_1, TheUpperBrickDropsTheWholeRow) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, {578, 264});
  pilot.jumpTo(600);
  pilot.seconds(2);
  // Below 0 a brick has left the map at the bottom. The hero was put at 264 and must end at 120,
  // so the row no longer holds him up.
  for (const Node* brick : pilot.pictures("Brick.png")) EXPECT_LT(brick->y(), 0);
  EXPECT_NEAR(pilot.hero()->getMinY(), 120, 1);
}

TEST(Stage1_1, WinningIsReportedAndSavedAndLeadsToTheNextStage) {
  StagePilot pilot(kStage);
  stage1_1::playToThePipe(pilot);
  stage1_1::playFromThePipe(pilot);
  EXPECT_EQ(pilot.store.getInt("1R8IwaDk"), 1);
  EXPECT_EQ(pilot.store.getInt("4D3R7Viw"), 2);
  // Comparing whole vectors checks order and number as well: a second Event_Win would fail here.
  EXPECT_EQ(pilot.java.events, (std::vector<std::string>{"Event_Win", "Event_Win_1_1"}));
  EXPECT_EQ(pilot.java.levelsFinished, std::vector<std::string>{"Level_1_1"});
  pilot.press(Key::Space);
  EXPECT_EQ(pilot.java.levelsStarted.back(), "Level_1_2");
}

TEST(Stage1_1, AchievementDiving) {
  StagePilot pilot(kStage);
  stage1_1::playToThePipe(pilot);
  stage1_1::passTheSlime(pilot);
  // Passing the slime must not be enough; the award has to come with the failure that follows.
  EXPECT_FALSE(AchievementManager::isAccomplished("Diving"));
  runRight(pilot);
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Diving"));
}

}  // namespace
}  // namespace game
