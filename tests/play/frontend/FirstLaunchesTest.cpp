/*
 * Plays the first launches of a new player one after another on a single pilot, so that what one
 * launch stores decides what the next one shows.
 */
#include "game/frontend/prologue/StagePrologueScene.h"
#include "play/frontend/MenuPilot.h"
#include "walkthroughs/Prologue.h"

namespace game {
namespace {

using namespace front_end;

TEST(FirstLaunches, LeadThroughThePrologueThenToStageSelectThenToTheRatingOffer) {
  StagePilot pilot;
  EXPECT_TRUE(pilot.picture("Splash_logo_quorvane.png"));
  prologue::playThrough(pilot);
  playFromTitleToFirstStage(pilot);
  EXPECT_EQ(pilot.java.levelsStarted, std::vector<std::string>{"Level_1_1"});

  pilot.relaunch();
  pressStart(pilot);
  EXPECT_FALSE(pilot.picture("RateUsDialog.png"));
  selectStage(pilot, {1, 1});

  pilot.relaunch();
  tapText(pilot, "RATE_US_RATE");
  EXPECT_EQ(pilot.java.ratings, 1);
}

TEST(FirstLaunches, WhoeverLeavesDuringThePrologueGetsItAgain) {
  Pilot pilot;
  // The film alone runs for about 30 seconds, so five leave the prologue unfinished.
  pilot.seconds(5);
  pilot.relaunch();
  pilot.seconds(2);
  EXPECT_TRUE(pilot.scene<StagePrologueScene>());
}

}  // namespace
}  // namespace game
