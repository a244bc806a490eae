/*
 * Plays stage 4-2 with its traps, its three checkpoints and a few single rules about slimes,
 * bricks and the "Bait" achievement. Plays that need the hero's turns to themselves first go
 * through startAgain, which fails and restarts the stage quietly. The others begin straight from
 * the position in their row. Long stretches are left to the shared walkthrough functions of
 * stage4_2.
 */
#include "game/stages/chapter4/Stage4_2.h"
#include "play/StageTables.h"
#include "walkthroughs/Hammer.h"
#include "walkthroughs/Stage4_2.h"

namespace game {
namespace {

constexpr StageIndex kStage{4, 2};
constexpr Vec2 kOnTheTower{1896, 336};

/// At the checkpoint just passed. That is the end of the creeping slime, which keeps the hero's turns to
/// itself.
void startAgain(StagePilot& pilot) {
  pilot.stage()->gotoFail(Cry::No, Boo::No);
  pilot.restart();
  pilot.awaitCurtain();
}

void lookBackThreeTimes(StagePilot& pilot) {
  // Walking to 200 and back to 220 turns him round twice. The picture is looked for before each
  // pair of walks, so the lunge may come no earlier than the third pair.
  for (int turn = 0; turn < 3; ++turn) {
    EXPECT_FALSE(pilot.picture("Slime_hand_with_sword.png"));
    pilot.walkTo(200);
    pilot.walkTo(220);
  }
}

void walkOntoTheLooseBricks(StagePilot& pilot) {
  pilot.steer(eDirection::Left);
  // He has to be alive until he is below the map, so a death on the bricks themselves does not
  // pass.
  pilot.surviveUntil([&] { return pilot.hero()->y() < 0; });
}

void fleeUnderThePipe(StagePilot& pilot) {
  startAgain(pilot);
  placeHero(pilot, {1360, 192});
  pilot.steer(eDirection::Left);
  pilot.until([&] { return pilot.hero()->isDead; }, 3);
  // From 1360 he may cover less than 112 before he dies.
  EXPECT_GT(pilot.hero()->x(), 1248);
}

void jumpAtTheCopycat(StagePilot& pilot) {
  pilot.runRightUntil(1600);
  pilot.jump();
}

void walkDownTheTunnel(StagePilot& pilot) {
  pilot.steer(eDirection::Right);
  pilot.surviveUntil([&] { return pilot.hero()->y() < 0; });
  // The floor has to give way under him before he gets as far as 2184.
  EXPECT_LT(pilot.hero()->x(), 2184);
}

void layAShortBridge(StagePilot& pilot) {
  pilot.steer(eDirection::Right);
  // Compare crossTheBridgeBackwards, which passes 264 and gets beyond 2300.
  layBridge(pilot, 234);
}

/// Backwards he gets past the guard, but the king hops over him.
void crossTheBridgeBackwards(StagePilot& pilot) {
  startAgain(pilot);
  pilot.jump();
  pilot.walkTo(1985);
  // The short step back from 1985 turns him to the left before the bridge is laid. The negative
  // scaleX at the end confirms that he crossed without turning round.
  pilot.walkTo(1975);
  layBridge(pilot, 264);
  pilot.surviveUntil([&] { return pilot.hero()->x() > 2300; });
  EXPECT_LT(pilot.hero()->scaleX(), 0);
}

const Trap kTraps[] = {
    {"Stick", kStage, Vec2{338, 96}, {}, "Audio_sting.mp3"},
    {"CreepingSlime", kStage, {}, {}, "Audio_sting.mp3"},
    {"Lunge", kStage, {}, lookBackThreeTimes, "Slime_hand_with_sword.png"},
    {"LooseBricks", kStage, Vec2{490, 96}, walkOntoTheLooseBricks, "Audio_boos.mp3"},
    {"WildPipe", kStage, Vec2{1110, 192}, fleeUnderThePipe, "Audio_boos.mp3"},
    {"CopiedJump", kStage, Vec2{1500, 192}, jumpAtTheCopycat, "Audio_sting.mp3"},
    {"TunnelFloor", kStage, Vec2{1850, 48}, walkDownTheTunnel, "Audio_shit_fly.mp3"},
    {"ShortBridge", kStage, kOnTheTower, layAShortBridge, "Slime_pray_laugh.png"},
    {"KingEscapes", kStage, kOnTheTower, crossTheBridgeBackwards, "Audio_boos.mp3"},
};
STAGE_TABLE(Stage4_2, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"Pit", kStage, {520, 96}, {528, 96}, stage4_2::playFromThePit},
    {"FarBank", kStage, {1110, 192}, {1128, 192}, stage4_2::playFromTheFarBank},
    {"Tower", kStage, kOnTheTower, kOnTheTower, stage4_2::playFromTheTower},
};
STAGE_TABLE(Stage4_2, CheckpointTest, kCheckpoints);

TEST(Stage4_2, AchievementBait) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  stage4_2::passTheStick(pilot);
  EXPECT_FALSE(AchievementManager::isAccomplished("Bait"));
  pilot.walkTo(700);
  stage4_2::rideTheBoat(pilot);
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Bait"));
}

TEST(Stage4_2, NoBrickBreaksWithoutTheHelmet) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  // Jumping to his own x takes him straight up and down again.
  pilot.jumpTo(pilot.hero()->x());
  EXPECT_FALSE(pilot.sound.played("Audio_brick_broken.mp3"));
}

TEST(Stage4_2, ASlimeThatHasPassedTheHeroStaysAway) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  pilot.seconds(2);
  // Two seconds let the slime come on before the hero is put near the left edge. After the restart
  // getSlime1 has to give null.
  placeHero(pilot, {4, 120});
  startAgain(pilot);
  EXPECT_FALSE(pilot.stage<Stage4_2Layer>()->getSlime1());
}

}  // namespace
}  // namespace game
