/*
 * Plays stage 4-1 by steering a pilot through it and checks how the hero dies, where he may start
 * again and what the pipe and the "Accident" achievement do. Rows in kTraps pair a starting spot,
 * or an empty one, with a play and the name of a picture or sound. Rows in kCheckpoints pair two
 * positions with the play that goes on from there. The two tables are handed to STAGE_TABLE, and
 * the separate tests cover what a row cannot express.
 */
#include "game/stages/chapter4/Stage4_1.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage4_1.h"

namespace game {
namespace {

using namespace stage4_1;

constexpr StageIndex kStage{4, 1};

void leapFrom(StagePilot& pilot, float x) {
  pilot.runRightUntil(x);
  pilot.jump();
}

void jumpFromTheLeftHalf(StagePilot& pilot) {
  pilot.jumpTo(46);
  pilot.dropTo(150);
  leapFrom(pilot, 175);
  pilot.until([&] { return pilot.hero()->isDead; });
  // Only a death above 240 counts, so a hit lower down fails the row.
  EXPECT_GT(pilot.hero()->y(), 240);
}

void rideIntoTheRevealedBrick(StagePilot& pilot) {
  playToTheCliff(pilot);
  // The brick is shown before he boards, so that he meets it on the ride. AchievementAccident
  // makes the same ride without this line and earns "Accident".
  pilot.stage<Stage4_1Layer>()->getHiddenUn()->setVisible(true);
  boardFromTheCliff(pilot);
  pilot.until([&] { return pilot.hero()->isDead; });
  EXPECT_FALSE(pilot.hero()->isVisible());
  pilot.seconds(2);
  EXPECT_FALSE(AchievementManager::isAccomplished("Accident"));
}

void rideToTheEnd(StagePilot& pilot) {
  playToTheCliff(pilot);
  GameObject* tower = pilot.stage<Stage4_1Layer>()->getTower2();
  tower->shift({0, -50});
  // Runs after the shift, since the Box2D transform is taken from the node.
  tower->forceUpdateBox2dTransformByNode();
  boardFromTheCliff(pilot);
}

const Trap kTraps[] = {
    {"PipeTooShort", kStage, {}, runRight, "Player_cry.png"},
    {"Fish", kStage, {}, jumpFromTheLeftHalf, "Audio_missile.mp3"},
    {"LowerMissile", kStage, Vec2{440, 120}, runRight, "Audio_sting.mp3"},
    {"SawsOnThePipe", kStage, Vec2{680, 280}, {}, "Pipe_72_right_with_saw.png"},
    {"RevealedBrick", kStage, {}, rideIntoTheRevealedBrick, "PrompaLayer_explosion.png"},
    {"SinkingTower", kStage, Vec2{970, 320}, {}, "Player_cry.png"},
    {"JumpFromTheTower", kStage, Vec2{1220, 410}, [](StagePilot& pilot) { leapFrom(pilot, 1254); },
     "TinyTree_with_saw.png"},
    {"RideToTheEnd", kStage, {}, rideToTheEnd, "TinyTree_with_saw.png"},
    {"BetweenTheSlabs", kStage, Vec2{1890, 288}, runRight, "Audio_spring.mp3"},
    {"JumpAtTheSlime", kStage, Vec2{2100, 144}, [](StagePilot& pilot) { leapFrom(pilot, 2290); },
     "Player_cry.png"},
};
STAGE_TABLE(Stage4_1, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"Cliff", kStage, {740, 336}, {756, 360}, playFromTheCliff},
    {"Slabs", kStage, {1770, 144}, {1776, 144}, playFromTheSlabs},
};
STAGE_TABLE(Stage4_1, CheckpointTest, kCheckpoints);

TEST(Stage4_1, ThePipeSlidesWithinItsLimitsAndTakesTheHeroAlong) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  const GameObject* pipe = pilot.stage<Stage4_1Layer>()->getPipe();
  const float start = pilot.hero()->x();
  pullThePipeOut(pilot);
  EXPECT_NEAR(pipe->getMaxX(), 144, 0.01);
  EXPECT_NEAR(pilot.hero()->x(), start + 72, 1);
  // This drag is 125 long, but the pipe's right edge has only 72 to go back, from 144 to 72, and
  // must stop there with the hero where he began.
  pilot.drag({130, 390}, {5, 390});
  EXPECT_NEAR(pipe->getMaxX(), 72, 0.01);
  EXPECT_NEAR(pilot.hero()->x(), start, 1);
}

TEST(Stage4_1, AchievementAccident) {
  StagePilot pilot(kStage);
  playToTheCliff(pilot);
  boardFromTheCliff(pilot);
  EXPECT_FALSE(AchievementManager::isAccomplished("Accident"));
  pilot.awaitFail();
  EXPECT_FALSE(pilot.hero()->isVisible());
  EXPECT_TRUE(AchievementManager::isAccomplished("Accident"));
}

}  // namespace
}  // namespace game
