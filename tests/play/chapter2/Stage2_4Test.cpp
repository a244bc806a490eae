#include "game/stages/chapter2/Stage2_4.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage2_4.h"

namespace game {
namespace {

using namespace stage2_4;

constexpr StageIndex kStage{2, 4};

void runRight(StagePilot& pilot) {
  pilot.steer(eDirection::Right);
}

void trustTheSwitch(StagePilot& pilot) {
  playToTheFirstWell(pilot);
  pilot.flyTo({690, 590});
  pilot.land();
  EXPECT_FALSE(pilot.stage<Stage2_4Layer>()->areBlowersOn());
  pilot.tapJump();
  pilot.flyTo({810, 630});
  pilot.land();
  runRight(pilot);
}

void dawdleUnderTheLastSaws(StagePilot& pilot) {
  pilot.walkTo(1590);
}

void hoverOverTheRisingSaws(StagePilot& pilot) {
  playToTheLowerStorey(pilot);
  pilot.flyTo({1200, 200});
  pilot.tapJump();
}

void waitForTheBlock(StagePilot& pilot) {
  playToTheLowerStorey(pilot);
  pilot.flyTo({500, 180});
  placeHero(pilot, {300, 96});
}

const Trap kTraps[] = {
    {"Ceiling", kStage, Vec2{290, 552}, [](StagePilot& pilot) { pilot.jump(); }, "Audio_sting.mp3"},
    {"FirstFallingSaws", kStage, {}, runRight, "Audio_shit_fly.mp3"},
    {"Slime", kStage, Vec2{676, 552}, runRight, "Slime_pray_laugh.png"},
    {"SlimeRestartsTheBlowers", kStage, {}, trustTheSwitch, "Slime_pray_laugh.png"},
    {"LastFallingSaws", kStage, Vec2{1500, 552}, dawdleUnderTheLastSaws, "Audio_shit_fly.mp3"},
    {"RisingSaws", kStage, {}, hoverOverTheRisingSaws, "Audio_sting.mp3"},
    {"PushedBlock", kStage, {}, waitForTheBlock, "Slime_laugh_huge.png"},
};
STAGE_TABLE(Stage2_4, TrapTest, kTraps);

TEST(Stage2_4, TheBlockLeavesTheKingWhereHeStands) {
  StagePilot pilot(kStage);
  playToTheLowerStorey(pilot);
  pilot.flyTo({500, 180});
  ShitKing* king = pilot.stage()->getShitKing();
  const float x = king->x();
  pilot.stage()->applyUpdate(king);
  placeHero(pilot, {20, 96});
  pilot.seconds(4);
  EXPECT_GT(pilot.stage<Stage2_4Layer>()->getPushBlock()->getMinX(), 600);
  EXPECT_NEAR(king->x(), x, 1);
}

TEST(Stage2_4, AFallWithoutTheWingGivesNothingAway) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, {900, 200});
  pilot.awaitFail();
  EXPECT_EQ(pilot.onScreen({0, 288}).y, 0);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_sting.mp3"), 0);
}

TEST(Stage2_4, AchievementPipe) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  pilot.walkTo(216);
  pilot.jump();
  pilot.seconds(4);
  EXPECT_FALSE(AchievementManager::isAccomplished("Pipe"));
  EXPECT_TRUE(pilot.label(localized("STAGE_2_4_NO_WAY")));
  pilot.restart();
  EXPECT_TRUE(AchievementManager::isAccomplished("Pipe"));
  EXPECT_TRUE(pilot.label(localized("STAGE_2_4_NO_WAY_2")));
}

}  // namespace
}  // namespace game
