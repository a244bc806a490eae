/*
 * Plays stage 3-5, where the jump button turns the hero over between floor and ceiling. The
 * table's routines reach the saws, pieces and belt either by play or from a given point. The
 * single tests check the rules of the flip itself, such as its need for a foothold, and situations
 * in which the hero's side or position could mislead the saws or spoil the win.
 */
#include "play/StageTables.h"
#include "walkthroughs/Stage3_5.h"

namespace game {
namespace {

using namespace stage3_5;

constexpr StageIndex kStage{3, 5};

void flip(StagePilot& pilot) {
  pilot.jump();
}

void walkOnUnderTheSaws(StagePilot& pilot) {
  bounceOffThePatch(pilot);
  runRight(pilot);
}

void flipFromTheLedgesEdge(StagePilot& pilot) {
  pilot.runRightUntil(618);
  flip(pilot);
}

const Trap kTraps[] = {
    {"SlimeLeapsAtTheBoard", kStage, Vec2{220, 96}, flip, "Slime_crazy.png"},
    {"PatchFallsUp", kStage, Vec2{40, 96}, flip, "Audio_laugh.mp3"},
    {"FirstSaws", kStage, {}, walkOnUnderTheSaws, "Audio_ao.mp3"},
    {"DodgingSaws", kStage, Vec2{540, 240}, flipFromTheLedgesEdge, "Audio_miss.mp3"},
    {"CrumblingPieces", kStage, Vec2{850, 240}, {}, "Audio_brick_broken.mp3"},
    {"LooseColumns", kStage, Vec2{1000, 120}, runRight, "Audio_boos.mp3"},
    {"Belt", kStage, Vec2{1420, 144}, {}, "Audio_sting.mp3"},
    {"LastSaws", kStage, Vec2{2200, 144}, runRight, "Audio_sting.mp3"},
    {"LastFloor", kStage, Vec2{2510, 144}, runRight, "Audio_boos.mp3"},
};
STAGE_TABLE(Stage3_5, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {{"Ledge", kStage, {550, 240}, {528, 240}, playFromTheLedge}};
STAGE_TABLE(Stage3_5, CheckpointTest, kCheckpoints);

TEST(Stage3_5, AFlipNeedsAFootholdAndKeepsTheSidewaysSpeed) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  pilot.runRightUntil(220);
  pilot.jump();
  // Read straight after the jump, so 7 is the running speed carried over. The extra parentheses
  // keep the macro from splitting the braces at their comma.
  EXPECT_EQ(pilot.hero()->getSpeed(), (Vec2{7, 2}));
  pilot.frames(3);
  // Pressed three frames into the flight, with nothing underfoot; the single jump sound below
  // shows that it was ignored.
  pilot.tapJump();
  pilot.land();
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_jump.mp3"), 1);
  EXPECT_NEAR(pilot.hero()->getMaxY(), 216, 1);
  pilot.jumpTo(220);
  EXPECT_EQ(pilot.hero()->scaleY(), 1);
  EXPECT_NEAR(pilot.hero()->getMinY(), 96, 1);
}

TEST(Stage3_5, BrushingTheSpringInMidAirDoesNotFoolTheSaws) {
  StagePilot pilot(kStage);
  playToTheLedge(pilot);
  placeHero(pilot, {482, 337});
  pilot.until([&] { return pilot.sound.played("Audio_spring.mp3"); });
  // Were he upside down, the next jump would no longer be the one that the saws dodge.
  ASSERT_EQ(pilot.hero()->scaleY(), 1);
  placeHero(pilot, {540, 240});
  pilot.jump();
  EXPECT_TRUE(pilot.sound.played("Audio_miss.mp3"));
}

TEST(Stage3_5, AHeroWhoOvershootsTheKingCanStillDropOnHim) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, {1420, 144});
  pilot.surviveUntil([&] { return pilot.hero()->extraSpeedX > 0; });
  placeHero(pilot, {2610, 144});
  pilot.jump();
  pilot.seconds(3);
  // If he had not passed the king's right edge, the win below would prove nothing about
  // overshooting.
  ASSERT_GT(pilot.hero()->x(), pilot.stage()->getShitKing()->getMaxX());
  pilot.jump();
  pilot.awaitWin();
}

TEST(Stage3_5, AchievementRun) {
  StagePilot pilot(kStage);
  playToTheLedge(pilot);
  EXPECT_FALSE(AchievementManager::isAccomplished("Run"));
  playFromTheLedge(pilot);
  EXPECT_TRUE(AchievementManager::isAccomplished("Run"));
}

}  // namespace
}  // namespace game
