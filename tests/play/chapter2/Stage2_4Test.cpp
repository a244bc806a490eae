/*
 * Plays stage 2-4, a flight through two shafts with blowers, saws and a block that can be pushed.
 * Most moves begin with playToTheFirstShaft and part from the walkthrough afterwards, so a trap is
 * reached in the state a player would bring to it. Whether the switch was thrown, and where the
 * block has gone, decides what happens next.
 */
#include "game/stages/chapter2/Stage2_4.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage2_4.h"

namespace game {
namespace {

using namespace stage2_4;

constexpr StageIndex kStage{2, 4};

void trustTheSwitch(StagePilot& pilot) {
  playToTheFirstShaft(pilot);
  throwTheSwitch(pilot);
  // The blowers must really be off here. Otherwise the slime he then runs into could not be what
  // restarts them.
  EXPECT_FALSE(pilot.stage<Stage2_4Layer>()->areBlowersOn());
  pilot.tapJump();
  pilot.flyTo({810, 630});
  pilot.land();
  runRight(pilot);
}

// The same region is reached by way of both shafts, but without throwTheSwitch, so the blowers are
// still running when he turns left.
void forgetTheSwitch(StagePilot& pilot) {
  playToTheFirstShaft(pilot);
  flyDownTheFirstShaft(pilot);
  flyUpTheSecondShaft(pilot);
  pilot.flyTo({1095, 610});
  pilot.steer(eDirection::Left);
}

void dawdleUnderTheLastSaws(StagePilot& pilot) {
  pilot.walkTo(1580);
}

// The extra tap at the end keeps him in the air over the saws instead of letting him sink at once.
void hoverOverTheRisingSaws(StagePilot& pilot) {
  playToTheFirstShaft(pilot);
  flyDownTheFirstShaft(pilot);
  pilot.flyTo({1200, 200});
  pilot.tapJump();
}

void goStraightForTheKing(StagePilot& pilot) {
  playToTheFirstShaft(pilot);
  flyDownTheFirstShaft(pilot);
  pilot.flyTo({345, 190});
}

const Trap kTraps[] = {
    {"Ceiling", kStage, Vec2{290, 552}, [](StagePilot& pilot) { pilot.jump(); }, "Audio_sting.mp3"},
    {"FirstFallingSaws", kStage, {}, runRight, "Audio_shit_fly.mp3"},
    {"Slime", kStage, Vec2{676, 552}, runRight, "Slime_pray_laugh.png"},
    {"SlimeRestartsTheBlowers", kStage, {}, trustTheSwitch, "Slime_pray_laugh.png"},
    {"BlowersFromBehind", kStage, {}, forgetTheSwitch, "Slime_pray_laugh.png"},
    {"LastFallingSaws", kStage, Vec2{1500, 552}, dawdleUnderTheLastSaws, "Audio_shit_fly.mp3"},
    {"RisingSaws", kStage, {}, hoverOverTheRisingSaws, "Audio_sting.mp3"},
    {"PushedBlock", kStage, {}, goStraightForTheKing, "Slime_laugh_huge.png"},
};
STAGE_TABLE(Stage2_4, TrapTest, kTraps);

TEST(Stage2_4, TheBlockPlugsTheShaftUnderAHeroWhoFleesUpIt) {
  StagePilot pilot(kStage);
  playToTheFirstShaft(pilot);
  flyDownTheFirstShaft(pilot);
  // He flees up the shaft and then aside to 420, and three seconds give the block time to arrive
  // below.
  pilot.flyTo({528, 590});
  pilot.flyTo({420, 590});
  pilot.seconds(3);
  // The two places are 122 apart and lie towards the two ends of the block. Standing on it at both
  // shows that no gap is left beside it.
  for (const float x : {467, 589}) {
    pilot.flyTo({x, 400});
    pilot.dropTo(x);
    EXPECT_TRUE(pilot.hero()->standOn(pilot.stage<Stage2_4Layer>()->getPushBlock())) << x;
  }
}

TEST(Stage2_4, TheBlockLeavesTheKingWhereHeStands) {
  StagePilot pilot(kStage);
  ShitKing* king = pilot.stage()->getShitKing();
  // The king's place is noted before anything moves. At the end the block must have gone beyond
  // 600 while he is within a pixel of where he was.
  const float x = king->x();
  pilot.stage()->applyUpdate(king);
  playToTheFirstShaft(pilot);
  flyDownTheFirstShaft(pilot);
  flyUpTheSecondShaft(pilot);
  EXPECT_GT(pilot.stage<Stage2_4Layer>()->getPushBlock()->getMinX(), 600);
  EXPECT_NEAR(king->x(), x, 1);
}

TEST(Stage2_4, AFallWithoutTheWingGivesNothingAway) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  // Put here directly, he has no wing and simply drops.
  placeHero(pilot, {900, 200});
  pilot.awaitFail();
  // Height 288 still lies on the lower edge of the screen, so the view has not followed him down
  // to what is hidden there. The sting must not sound either.
  EXPECT_EQ(pilot.onScreen({0, 288}).y, 0);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_sting.mp3"), 0);
}

TEST(Stage2_4, AchievementPipe) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  pilot.walkTo(216);
  pilot.jump();
  pilot.seconds(4);
  // The jump into the pipe brings the first message but no award yet. That comes with the restart,
  // together with the second message.
  EXPECT_FALSE(AchievementManager::isAccomplished("Pipe"));
  EXPECT_TRUE(pilot.label(localized("STAGE_2_4_NO_WAY")));
  pilot.restart();
  EXPECT_TRUE(AchievementManager::isAccomplished("Pipe"));
  EXPECT_TRUE(pilot.label(localized("STAGE_2_4_NO_WAY_2")));
}

}  // namespace
}  // namespace game
