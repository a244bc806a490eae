/*
 * Plays stage 4-4 with its bridge, its upper row of bricks and its gaps that call for a double
 * jump. Most rows put the hero at a named spot and send him off with runRight or with a jump made
 * by jumpAt. The single tests look at what the rows leave out: the tolerance of the ceiling jump,
 * the camera, the flying slime, the double jump across a restart and the place of the jump button.
 */
#include "game/overlays/DPadLayer.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage4_4.h"

namespace game {
namespace {

using namespace stage4_4;

constexpr StageIndex kStage{4, 4};
constexpr Vec2 kNearBank{540, 216};
constexpr Vec2 kUpperRow{500, 552};
constexpr Vec2 kCheckpoint{1010, 120};

auto jumpAt(float x) {
  // Captures x by value, because the function kept in kTraps is called long after jumpAt has
  // returned.
  return [x](StagePilot& pilot) {
    pilot.runRightUntil(x);
    pilot.jump();
  };
}

void jumpTheBridge(StagePilot& pilot) {
  jumpAt(600)(pilot);
  pilot.until([&] { return pilot.hero()->isDead; });
  EXPECT_GT(pilot.hero()->y(), 300) << "it is the slime from the sky that gets him";
}

const Trap kTraps[] = {
    {"CorneredGrass", kStage, {}, runRight, "Saw2.png"},
    {"BreakingBridge", kStage, kNearBank, runRight, "Slime_laugh.png"},
    {"SkySlime", kStage, kNearBank, jumpTheBridge, "Audio_sting.mp3"},
    {"AirDefence", kStage, Vec2{796, 216}, jumpAt(815), "Audio_missile.mp3"},
    {"GreyBricks", kStage, kUpperRow, runRight, "Audio_sting.mp3"},
    {"JumpFromTheUpperRow", kStage, kUpperRow, jumpAt(612), "Audio_missile.mp3"},
    {"FirstGapWithOneJump", kStage, Vec2{1380, 192}, jumpAt(1445), "Audio_gold.mp3"},
    {"SecondGapWithOneJump", kStage, Vec2{1950, 192}, jumpAt(2020), "Audio_boos.mp3"},
    {"LastGapWithOneJump", kStage, Vec2{2290, 288}, jumpAt(2332), "Audio_boos.mp3"},
};
STAGE_TABLE(Stage4_4, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"BeyondTheBridge", kStage, kCheckpoint, {984, 120}, playFromTheCheckpoint}};
STAGE_TABLE(Stage4_4, CheckpointTest, kCheckpoints);

TEST(Stage4_4, TheCeilingCanBeKnockedWithoutPerfectTiming) {
  // The take-off may vary by 48, from 622 to 670. Each try gets a new stage, so that a ceiling
  // revealed before cannot help.
  for (const float takeOffX : {622, 628, 640, 655, 670}) {
    StagePilot pilot(kStage);
    pilot.awaitCurtain();
    placeHero(pilot, kUpperRow);
    revealTheCeiling(pilot, takeOffX);
    pilot.seconds(1);
    EXPECT_TRUE(pilot.picture("UnknownBrickOver.png")) << takeOffX;
    EXPECT_FALSE(pilot.hero()->isDead) << takeOffX;
  }
}

TEST(Stage4_4, TheCameraLooksUpOnlyOnTheUpperRoute) {
  StagePilot pilot(kStage);
  // How far the camera has risen, taken from where the map's origin is on the screen. An origin at
  // -300 gives a lift of 300.
  const auto lift = [&] { return -pilot.onScreen({}).y; };
  pilot.awaitCurtain();
  placeHero(pilot, {220, 400});
  EXPECT_EQ(lift(), 0);
  placeHero(pilot, kUpperRow);
  EXPECT_GT(lift(), 300);
  placeHero(pilot, kCheckpoint);
  // As high as kUpperRow, but reached from the checkpoint, so height alone must not raise the
  // camera.
  placeHero(pilot, {1000, 552});
  EXPECT_EQ(lift(), 0);
}

// Its height sets when the double jump reaches the hero. Its head may pass under the bar's buttons.
TEST(Stage4_4, TheSlimeFliesAtItsOwnHeightAtAnyWidth) {
  for (const int width : {640, 800, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    pilot.awaitCurtain();
    placeHero(pilot, kCheckpoint);
    pilot.runRightUntil(1150);
    pilot.jumpTo(1248);
    // Looks again on each call, since the slime is awaited only after the jump.
    const auto slime = [&] {
      return pilot.find<Sprite>(
          [](Sprite& sprite) { return sprite.pictureName().starts_with("FlySlime_body"); });
    };
    pilot.until([&] { return slime(); });
    EXPECT_FLOAT_EQ(slime()->box().top(), visibleSize().height - 25) << width;
  }
}

TEST(Stage4_4, TheDoubleJumpOutlivesTheHero) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, kCheckpoint);
  awaitTheDoubleJump(pilot);
  runRight(pilot);
  // The hero gets the double jump and then runs to his death, so what follows depends on what the
  // restart keeps.
  pilot.restart();
  EXPECT_NEAR(pilot.hero()->getMinX(), 1228.8f, 1);
  playWithTheDoubleJump(pilot);
  // No pick-up is left on the screen, so the jumps were made with the one he had earned.
  EXPECT_FALSE(pilot.picture("Goods_double_jump.png"));
}

TEST(Stage4_4, TheJumpButtonHopsOnceFromThePillar) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  const MyButton* button = pilot.stage()->getDPadLayer()->getBtnFunc1();
  const float y = button->y();
  placeHero(pilot, {2294, 288});
  EXPECT_EQ(button->y(), y);
  pilot.jumpTo(2304);
  pilot.jumpTo(2304);
  // The button moves up by its own height and 10, and only once. If the second jump moved it too,
  // it would be twice as far from y.
  EXPECT_EQ(button->y(), y + 10 + button->height());
}

TEST(Stage4_4, AchievementShit) {
  StagePilot pilot(kStage);
  playToTheCheckpoint(pilot);
  awaitTheDoubleJump(pilot);
  crossTheFirstGap(pilot);
  pilot.walkTo(1848);
  EXPECT_FALSE(AchievementManager::isAccomplished("Shit"));
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Shit"));
}

}  // namespace
}  // namespace game
