/*
 * Plays stage 2-1, where a slime has to be helped over a hole so that it can serve as a step up to
 * a pipe. The walkthrough is split into steps that depend on one another: release the poison,
 * bounce it, retreat, help the slime, climb. Later tests skip these steps with placeHero and look
 * at one thing alone, such as the hidden bricks, the rides or the room behind the pipe.
 */
#include "game/overlays/OptionLayer.h"
#include "game/stages/chapter2/Stage2_1.h"
#include "game/widgets/TalkBox.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage2_1.h"

namespace game {
namespace {

constexpr StageIndex kStage{2, 1};

// He keeps walking until he is below the map. The second argument limits the wait, in case the
// floor holds.
void walkIntoTheAir(StagePilot& pilot) {
  pilot.steer(eDirection::Right);
  pilot.until([&] { return pilot.hero()->y() < 0; }, 3);
}

// Walks first and then jumps to the same x, so the jump goes straight up at whatever hangs there.
void jumpAt(StagePilot& pilot, float x) {
  pilot.walkTo(x);
  pilot.jumpTo(x);
}

void chaseThePoison(StagePilot& pilot) {
  pilot.jumpTo(528);
  pilot.walkTo(580);
  pilot.jumpTo(530);
  pilot.steer(eDirection::Left);
}

void jumpRight(StagePilot& pilot) {
  pilot.steer(eDirection::Right);
  pilot.jump();
}

void dropThroughTheWall(StagePilot& pilot) {
  pilot.walkTo(1320);
}

void jumpFromTheEndOfTheRide(StagePilot& pilot) {
  // The last platform found is the one he rides. He keeps pace with it until it has passed 1808,
  // since the leap has to start from the far end to meet the hidden brick.
  const Node* platform = pilot.pictures("Float_120.png").back();
  const auto isAtTheEnd = [&] { return platform->x() > 1808; };
  pilot.keepPaceWith(platform, isAtTheEnd, 45);
  jumpRight(pilot);
}

const Trap kTraps[] = {
    {"Slime", kStage, {}, {}, "Audio_sting.mp3"},
    {"FallingFloor", kStage, Vec2{380, 96}, walkIntoTheAir, "Audio_boos.mp3"},
    {"Poison", kStage, Vec2{506, 96}, chaseThePoison, "Audio_monster_dead.mp3"},
    {"HiddenBrickOverTheRim", kStage, Vec2{840, 286}, jumpRight, "UnknownBrickOver.png"},
    {"HollowWall", kStage, Vec2{1250, 288}, dropThroughTheWall, "Audio_boos.mp3"},
    {"HiddenBrickOverTheSaws", kStage, Vec2{1560, 288}, jumpFromTheEndOfTheRide, "Saw2.png"},
};
STAGE_TABLE(Stage2_1, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {{"Pipe", kStage, {768, 288}, {768, 288}, stage2_1::playFromThePipe}};
STAGE_TABLE(Stage2_1, CheckpointTest, kCheckpoints);

/// The king waits high up, under the hint button, which stays in its bar: the bubble stands 4 px below it.
TEST(Stage2_1, TheVictoryBubbleStaysBelowTheOptionBar) {
  for (const int width : {640, 800, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    pilot.awaitCurtain();
    placeHero(pilot, {768, 288});
    stage2_1::playFromThePipe(pilot);
    // The bubble comes some time after the walkthrough has finished, so it has to be awaited
    // before it is measured.
    pilot.until([&] { return pilot.find<TalkBox>(); });
    const auto* bubble = pilot.find<TalkBox>();
    EXPECT_FLOAT_EQ(bubble->toWorld({0, bubble->height()}).y,
                    pilot.stageScene()->getOptionLayer()->getPromptBtn()->getMinY() - 4)
        << width;
  }
}

TEST(Stage2_1, WithoutTheCurtainThereIsTimeToWaitOnTheBricks) {
  StagePilot pilot(kStage);
  // Restarting at once brings the stage back without its curtain, and half a second is spent idle
  // on top of that. The steps must still work out in order.
  pilot.restart();
  pilot.seconds(0.5f);
  stage2_1::releaseThePoison(pilot);
  stage2_1::bounceThePoison(pilot);
  stage2_1::retreatOntoTheBricks(pilot);
  stage2_1::helpTheSlimeOverTheHole(pilot, 540);
  stage2_1::climbFromTheSlime(pilot);
  // Above 280 he has got up to the pipe, whose checkpoint lies at 288.
  EXPECT_GT(pilot.hero()->getMinY(), 280);
}

TEST(Stage2_1, TheSlimeFallsIntoTheHoleUnlessTheHeroJumps) {
  StagePilot pilot(kStage);
  placeHero(pilot, {500, 240});
  // The hero stands still on the bricks. Without his jump the slime has to be below the map within
  // seven seconds.
  pilot.seconds(7);
  EXPECT_LT(pilot.stage<Stage2_1Layer>()->getSlimeSync()->y(), 0);
}

TEST(Stage2_1, ThePipeIsTooHighWithoutTheSlime) {
  StagePilot pilot(kStage);
  placeHero(pilot, {530, 240});
  // Both jumps aim at 780, beyond the pipe's 768, and must fall short; the second rules out a
  // lucky first miss.
  pilot.jumpTo(780);
  pilot.jumpTo(780);
  EXPECT_LT(pilot.hero()->x(), 768);
}

TEST(Stage2_1, TheLastBricksCrumbleWhenRevealedAndOnlyOnce) {
  StagePilot pilot(kStage);
  auto* brick = pilot.find<UnknownBrick>([](UnknownBrick& one) { return one.getMinX() == 1800; });
  // The hidden pass must come first, because the pilot's sound count is never reset: it has to be
  // 0 after two visits to the hidden brick and 1 after two visits to the revealed one.
  for (const bool revealed : {false, true}) {
    brick->setVisible(revealed);
    for (const float seconds : {0.2f, 0.5f}) {
      placeHero(pilot, {1802, 440});
      pilot.seconds(seconds);
    }
    // A brick that has crumbled has no body, and a hidden one must keep it.
    EXPECT_EQ(brick->body == nullptr, revealed);
    EXPECT_EQ(pilot.sound.timesPlayed("Audio_brick_broken.mp3"), revealed ? 1 : 0);
  }
}

TEST(Stage2_1, AchievementRich) {
  StagePilot pilot(kStage, {.width = 1067});
  stage2_1::climbThePipe(pilot);
  pilot.walkTo(816);
  // Something carries him on from 816, so the test only waits until he is past 2400. There the
  // background must be dark and the point 2256 at or beyond the left edge, even on this wide
  // screen.
  pilot.surviveUntil([&] { return pilot.hero()->x() > 2400; });
  EXPECT_EQ(pilot.stageScene()->getBackground()->color(), kDarkBackground);
  EXPECT_LE(pilot.onScreen({2256, 0}).x, 0);
  pilot.dropTo(2450);
  // From 2520 to 2808 in steps of 48 makes seven jumps. The loop below visits the same seven
  // places in reverse, and the award must be missing before it and present after it.
  for (int x = 2520; x <= 2808; x += 48) jumpAt(pilot, x);
  pilot.walkTo(2860);
  pilot.jumpTo(2890);
  pilot.jumpTo(2808);
  EXPECT_FALSE(AchievementManager::isAccomplished("Rich"));
  for (int x = 2808; x >= 2520; x -= 48) jumpAt(pilot, x);
  EXPECT_TRUE(AchievementManager::isAccomplished("Rich"));

  pilot.walkTo(2820);
  pilot.jumpTo(2892);
  pilot.walkTo(2928);
  // The way out is another ride, and coming back to the left of 1400 has to restore the white
  // background.
  pilot.surviveUntil([&] { return pilot.hero()->x() < 1400; });
  EXPECT_EQ(pilot.stageScene()->getBackground()->color(), kWhite);
  pilot.awaitFail();
}

}  // namespace
}  // namespace game
