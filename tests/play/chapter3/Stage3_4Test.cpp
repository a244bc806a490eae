/*
 * Plays stage 3-4, from the praying slime and the saws to the king's march. The table's routines
 * time themselves by pictures and sounds instead of fixed delays. The single tests start either
 * from the walkthrough's cloud ride or by placing the hero near the king, and check the curtain,
 * the king's behaviour and two achievements that come with a failed attempt.
 */
#include "game/stages/chapter3/Stage3_4.h"

#include "game/widgets/TalkBox.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage3_4.h"

namespace game {
namespace {

constexpr StageIndex kStage{3, 4};

void leapFromTheSlimesHead(StagePilot& pilot) {
  pilot.runLeftUntil(pilot.picture("Slime_pray_laugh.png")->x() + 100);
  pilot.jumpTo(100);
  pilot.surviveUntil([&] { return pilot.picture("Slime_tear.png"); });
  pilot.walkTo(250);
  pilot.jumpTo(315);
  // Makes sure that he really got up here, so that the crying picture the table waits for belongs
  // to the last leap.
  EXPECT_GT(pilot.hero()->getMinY(), 340);
  pilot.runRightUntil(346);
  pilot.jump();
}

void dodgeTwoDroppings(StagePilot& pilot) {
  for (int dropped = 1; dropped <= 3; ++dropped) {
    // The count must match exactly, so a walk of 80 px may not last through two more droppings, or
    // the wait would miss its number.
    pilot.surviveUntil([&] { return pilot.sound.timesPlayed("Audio_shit_fly.mp3") == dropped; });
    pilot.walkTo(pilot.hero()->x() + 80);
  }
}

const Trap kTraps[] = {
    {"PrayingSlime", kStage, {}, {}, "Slime_laugh.png"},
    {"SawStaircase", kStage, {}, leapFromTheSlimesHead, "Player_cry.png"},
    {"FirstDropping", kStage, Vec2{1120, 120}, {}, "Audio_spring.mp3"},
    {"ThirdDropping", kStage, Vec2{1120, 120}, dodgeTwoDroppings, "Audio_spring.mp3"},
    {"Lunge", kStage, Vec2{2100, 200}, {}, "ShitKing_walk_sword_2.png"},
};
STAGE_TABLE(Stage3_4, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"Bridge", kStage, {672, 120}, {672, 120}, stage3_4::playFromTheBridge},
};
STAGE_TABLE(Stage3_4, CheckpointTest, kCheckpoints);

TEST(Stage3_4, TheCurtainComesBackUntilTheCheckpoint) {
  StagePilot pilot(kStage);
  pilot.until([&] { return pilot.hero()->isDead; });
  EXPECT_FALSE(pilot.stageScene()->getTransitionLayer());
  pilot.restart();
  EXPECT_TRUE(pilot.stageScene()->getTransitionLayer());
  stage3_4::rideTheCloud(pilot);
  // This is past the checkpoint at 672, which makes the next restart go without the curtain.
  pilot.walkTo(700);
  pilot.steer(eDirection::Left);
  pilot.restart();
  EXPECT_FALSE(pilot.stageScene()->getTransitionLayer());
}

TEST(Stage3_4, AKingWhoIsStruckFromBehindStopsMarching) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, {1630, 120});
  const ShitKing* king = pilot.stage()->getShitKing();
  pilot.until([&] { return king->x() < 1850; });
  // The king has come below 1850 from the right, so at 1900 the hero is more than 50 px behind his
  // back.
  placeHero(pilot, {1900, 120});
  pilot.steer(eDirection::Left);
  pilot.awaitWin();
  EXPECT_NEAR(king->x(), pilot.hero()->x(), 60);
}

TEST(Stage3_4, TheBubbleIsNotMirroredWhenTheKingTurns) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, {2100, 120});
  const ShitKing* king = pilot.stage()->getShitKing();
  pilot.until([&] { return king->scaleX() < 0; });
  const auto* bubble = pilot.find<TalkBox>([&](TalkBox& box) { return box.parent() == king; });
  // The bubble is the king's child and inherits his negative scale; a positive world x axis shows
  // that it is turned back, as -1 times -1 gives 1.
  EXPECT_GT(bubble->toWorldTransform().xAxis.x, 0);
}

TEST(Stage3_4, AchievementHand) {
  StagePilot pilot(kStage);
  stage3_4::rideTheCloud(pilot);
  pilot.steer(eDirection::Right);
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Hand"));
}

TEST(Stage3_4, AchievementSheep) {
  StagePilot pilot(kStage);
  stage3_4::rideTheCloud(pilot);
  stage3_4::openTheDoor(pilot);
  EXPECT_FALSE(AchievementManager::isAccomplished("Sheep"));
  pilot.walkTo(1650);
  pilot.steer(eDirection::Left);
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Sheep"));
}

}  // namespace
}  // namespace game
