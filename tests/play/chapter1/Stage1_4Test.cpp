/*
 * Plays stage 1-4: a stream of slimes, a pipe, a stretch of flight and a far end that serves as
 * the checkpoint. The trap moves reuse the opening steps of the walkthrough and then depart from
 * it at the point where the trap lies. The jump button belongs to what is checked, since it moves
 * up for the far part and has to return afterwards.
 */
#include "game/overlays/DPadLayer.h"
#include "game/stages/chapter1/Stage1_4.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage1_4.h"

namespace game {
namespace {

constexpr StageIndex kStage{1, 4};
constexpr Vec2 kCheckpoint{1800, 120};

// The eight seconds let the stream run out first; the test of the stream waits just as long before
// it counts 21 slimes. steerFor is called again on each frame until it reports that 800 is
// reached.
void trustTheFrame(StagePilot& pilot) {
  stage1_4::shelterOnTheBricks(pilot);
  pilot.seconds(8);
  pilot.runRightUntil(678);
  pilot.jump();
  pilot.until([&] { return pilot.steerFor(800); });
}

void flyAtTheHunter(StagePilot& pilot) {
  stage1_4::takeThePipe(pilot);
  stage1_4::flyOverTheCactus(pilot, 1340);
  runLeft(pilot);
  pilot.tapJump();
}

// A hero who resumes here has not come through the pipe, so the raised button and the visible
// flying slime must have been set up for him already.
void playFromTheCheckpoint(StagePilot& pilot) {
  EXPECT_GT(pilot.stage()->getDPadLayer()->getBtnFunc1()->y(), 240);
  EXPECT_TRUE(pilot.stage<Stage1_4Layer>()->getFlySlime()->isVisible());
  stage1_4::playFromTheFarEnd(pilot);
  EXPECT_FALSE(pilot.find<Slime>());
}

const Trap kTraps[] = {
    {"SlimeStream", kStage, {}, {}, "Audio_missile.mp3", Start::Hurried},
    {"EmptyFrame", kStage, {}, trustTheFrame, "Audio_boos.mp3", Start::Hurried},
    {"Cactus", kStage, kCheckpoint, runLeft, "Cactus_2.png", Start::Hurried},
    {"Hunter", kStage, {}, flyAtTheHunter, "FlySlime_emoji_smile.png", Start::Hurried},
};
STAGE_TABLE(Stage1_4, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"FarEnd", kStage, kCheckpoint, kCheckpoint, playFromTheCheckpoint, Start::Hurried}};
STAGE_TABLE(Stage1_4, CheckpointTest, kCheckpoints);

TEST(Stage1_4, TheStreamEndsAndItsWallStopsALeapFromTheShelter) {
  StagePilot pilot(kStage);
  stage1_4::shelterOnTheBricks(pilot);
  pilot.seconds(8);
  EXPECT_EQ(pilot.findAll<Slime>().size(), 21);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_missile.mp3"), 1);
  // He leaps from 480 and must still be short of 552 after 0.9 seconds, so the wall lets him gain
  // less than 72 pixels.
  pilot.runRightUntil(480);
  pilot.jump();
  pilot.seconds(0.9f);
  EXPECT_LT(pilot.hero()->x(), 552);
}

TEST(Stage1_4, TheJumpButtonGoesUpAndComesBack) {
  StagePilot pilot(kStage);
  const MyButton* button = pilot.stage()->getDPadLayer()->getBtnFunc1();
  // home is a copy taken before the button moves, while button keeps pointing at the live one.
  // Comparing the two at the end proves an exact return.
  const Vec2 home = button->position();
  stage1_4::takeThePipe(pilot);
  pilot.walkTo(2000);
  EXPECT_GT(button->y(), 240);
  // The tap lands on the raised button, and the upward speed shows that it still works there.
  pilot.tap(button);
  EXPECT_GT(pilot.hero()->getSpeed().y, 0);
  stage1_4::playFromTheFarEnd(pilot);
  EXPECT_EQ(button->position(), home);
}

TEST(Stage1_4, AchievementKnife) {
  StagePilot pilot(kStage);
  stage1_4::takeThePipe(pilot);
  // The award must come from luring the hunter, not from getting through the pipe.
  EXPECT_FALSE(AchievementManager::isAccomplished("Knife"));
  stage1_4::lureTheHunter(pilot);
  EXPECT_TRUE(AchievementManager::isAccomplished("Knife"));
}

}  // namespace
}  // namespace game
