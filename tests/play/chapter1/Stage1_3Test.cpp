/*
 * Checks the race of stage 1-3, which is driven by taps on a move button and by swipes that turn
 * the hero round. The tests read the outcome from the stage layer: its clock, whether it is racing
 * or has ended, and the hero's scaleX, which is negative once he has been turned.
 */
#include "game/overlays/OptionLayer.h"
#include "game/stages/chapter1/Stage1_3.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage1_3.h"

namespace game {
namespace {

constexpr StageIndex kStage{1, 3};

// race gets 30 here and 2 for the dawdler. Even at this pace the stage clock has to stay under 7
// when the race is over.
void sprint(StagePilot& pilot) {
  stage1_3::race(pilot, 30);
  EXPECT_LT(pilot.stage<Stage1_3Layer>()->stageClock(), 7) << "the winner did not keep ahead";
}

void dawdleTheRightWay(StagePilot& pilot) {
  stage1_3::swipeHeroLeft(pilot, 40);
  stage1_3::race(pilot, 2);
  EXPECT_LT(pilot.stage<Stage1_3Layer>()->getPlayer()->scaleX(), 0);
}

const Trap kTraps[] = {
    {"Sprinting", kStage, {}, sprint, "Slime_pray_laugh.png"},
    {"Dawdling", kStage, {}, dawdleTheRightWay, "Slime_pray_laugh.png"},
};
STAGE_TABLE(Stage1_3, TrapTest, kTraps);

// The limit lies between the two swipes: 20 leaves scaleX positive, 21 turns it negative. The
// right edge still at 80 shows that the early tap moved nothing.
TEST(Stage1_3, NeitherAnEarlyTapNorAShortSwipeMovesTheHero) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  const auto* stage = pilot.stage<Stage1_3Layer>();
  pilot.tap(stage->getMoveBtn());
  stage1_3::swipeHeroLeft(pilot, 20);
  EXPECT_EQ(stage->getPlayer()->getMaxX(), 80);
  EXPECT_GT(stage->getPlayer()->scaleX(), 0);
  stage1_3::swipeHeroLeft(pilot, 21);
  EXPECT_LT(stage->getPlayer()->scaleX(), 0);
}

TEST(Stage1_3, TheRaceWaitsForTheHint) {
  StagePilot pilot(kStage);
  const auto* stage = pilot.stage<Stage1_3Layer>();
  pilot.until([&] { return stage->isRacing(); });
  // The hint is opened only once the race is on. Twenty seconds must then pass without an end, and
  // after Back the race runs on to its failure.
  pilot.tap(pilot.stageScene()->getOptionLayer()->getPromptBtn());
  pilot.seconds(20);
  EXPECT_FALSE(stage->hasEnded());
  pilot.press(Key::Back);
  pilot.awaitFail();
}

TEST(Stage1_3, AchievementSpeed) {
  StagePilot pilot(kStage);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    // Checked before each race, so two races are not enough and the third has to bring the award.
    // One pilot with restarts is used because the count must survive them; the finger shows on the
    // first attempt only.
    EXPECT_FALSE(AchievementManager::isAccomplished("Speed"));
    pilot.awaitCurtain();
    EXPECT_EQ(pilot.picture("Finger.png") != nullptr, attempt == 1);
    stage1_3::race(pilot, 8);
    pilot.restart();
  }
  EXPECT_TRUE(AchievementManager::isAccomplished("Speed"));
}

}  // namespace
}  // namespace game
