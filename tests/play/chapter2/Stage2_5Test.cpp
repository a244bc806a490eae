/*
 * Plays stage 2-5 through a StagePilot. The routines at the top bring the hero to one danger each,
 * and kTraps pairs them with an optional point and the file name of a sound or picture.
 * kCheckpoints does the same for places to resume from, and two single tests cover what needs the
 * stage's own getters or an achievement.
 */
#include "game/stages/chapter2/Stage2_5.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage2_5.h"

namespace game {
namespace {

using namespace stage2_5;

constexpr StageIndex kStage{2, 5};

void restOnAPipe(StagePilot& pilot) {
  sitOutTheSlimes(pilot);
  pilot.walkTo(96);
  pilot.jumpTo(290);
}

void jumpThePitFromItsEdge(StagePilot& pilot) {
  sitOutTheSlimes(pilot);
  pilot.seconds(3);
  pilot.dropTo(150);
  pilot.runRightUntil(190);
  pilot.jump();
}

void jumpAtTheKing(StagePilot& pilot) {
  placeHero(pilot, {1350, 360});
  pilot.jump();
  // The condition does the work here: each check steers towards x 1250 again, and its result ends
  // the wait.
  pilot.until([&] { return pilot.steerFor(1250); });
}

void walkBackOverTheStarBricks(StagePilot& pilot) {
  fetchTheGun(pilot);
  pilot.walkTo(1560);
}

const Trap kTraps[] = {
    {"SlimesOnThePipes", kStage, Vec2{270, 216}, {}, "Audio_fishmen_ao.mp3"},
    {"Missiles", kStage, {}, restOnAPipe, "Missile_v_1.png"},
    {"HiddenBrickOverThePit", kStage, {}, jumpThePitFromItsEdge, "UnknownBrickOver.png"},
    {"ChargingSlime", kStage, Vec2{1050, 120}, runRight, "Audio_en.mp3"},
    {"Star", kStage, Vec2{1470, 120}, {}, "Audio_ao.mp3"},
    {"KingsSword", kStage, Vec2{1270, 120}, jumpAtTheKing, "ShitKing_sword_1.png"},
    {"StarBricks", kStage, Vec2{1600, 360}, walkBackOverTheStarBricks, "Audio_ao.mp3"},
};
STAGE_TABLE(Stage2_5, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"UpperBricks", kStage, {792, 360}, {912, 480}, playFromTheUpperBricks},
    {"ClimbingBrick", kStage, {1300, 120}, {1320, 120}, playFromTheClimbingBrick},
    {"StarBricks", kStage, {1490, 360}, {1488, 360}, playFromTheStarBricks},
};
STAGE_TABLE(Stage2_5, CheckpointTest, kCheckpoints);

TEST(Stage2_5, TheStickKillsTheChargingSlime) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, {1120, 120});
  placeHero(pilot, {900, 360});
  // The getter is asked afresh on each check, since a pointer kept from earlier would not turn
  // null when the slime goes.
  pilot.surviveUntil([&] { return !pilot.stage<Stage2_5Layer>()->getBadSlime(); });
  EXPECT_TRUE(pilot.stage<Stage2_5Layer>()->getStick1());
}

TEST(Stage2_5, AchievementThink) {
  StagePilot pilot(kStage);
  playToTheUpperBricks(pilot);
  // Rules out that the way here already earned it, so the jump and the death must.
  EXPECT_FALSE(AchievementManager::isAccomplished("Think"));
  pilot.runRightUntil(964);
  pilot.jump();
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Think"));
}

}  // namespace
}  // namespace game
