// The hint as a player meets it: over a real stage, opened by its button.
#include <gtest/gtest.h>

#include "game/frontend/StartupScene.h"
#include "game/overlays/OptionLayer.h"
#include "game/overlays/PromptLayer.h"
#include "game/overlays/RestartLayer.h"
#include "game/services/AchievementManager.h"
#include "game/services/ShareManager.h"
#include "support/HintPlay.h"
#include "support/StagePilot.h"
#include "walkthroughs/Stage1_2.h"

namespace game {
namespace {

// Opens the hint by its button once the curtain is out of the way, and gives the panel 0.6 seconds
// to come up before the caller taps in it. The stage's scene keeps the panel, so the pointer is
// good only as long as that scene's panel is.
PromptLayer* openHint(StagePilot& pilot) {
  pilot.awaitCurtain();
  pilot.tap(pilot.stageScene()->getOptionLayer()->getPromptBtn());
  pilot.seconds(0.6f);
  return pilot.stageScene()->getPromptLayer();
}

void expectAnnounced(const StagePilot& pilot, std::string_view achievement) {
  EXPECT_TRUE(AchievementManager::isAccomplished(achievement));
  EXPECT_TRUE(pilot.label(AchievementManager::getTitleByID(achievement)));
}

// The code for stage 1-1 has 30 digits, while HintTest finds 64 for stage 2-1.
TEST(HintInStage, AchievementProgramer) {
  StagePilot pilot({1, 1});
  openHint(pilot);
  acceptHintOffer(pilot);
  EXPECT_EQ(codeLeft(pilot).size(), 30);
  winCodeGame(pilot);
  expectAnnounced(pilot, "Programer");
  EXPECT_TRUE(pilot.picture("PromptImage_1_1_1.png"));
}

TEST(HintInStage, AchievementFlatterer) {
  StagePilot pilot({1, 2});
  stage1_2::climbTheBoard(pilot);  // The start is no place to stand and think.
  openHint(pilot);
  acceptHintOffer(pilot);
  winEncourageGame(pilot);
  expectAnnounced(pilot, "Flatterer");
  EXPECT_TRUE(pilot.picture("PromptImage_1_2_1.png"));
}

// Catching a bomb loses the game and still earns the achievement, so both are checked.
TEST(HintInStage, AchievementBomb) {
  StagePilot pilot({1, 3});
  const PromptLayer* hint = openHint(pilot);
  acceptHintOffer(pilot);
  playPong(pilot, Bombs::Catch);
  expectAnnounced(pilot, "Bomb");
  EXPECT_TRUE(hint->hasFailed());
}

TEST(HintInStage, AShareUnlocksThePages) {
  StagePilot pilot({1, 1});
  pilot.tap(openHint(pilot)->getShareBtn());
  pilot.completeShare(true);
  EXPECT_TRUE(pilot.picture("PromptImage_1_1_1.png"));
}

/// The failure screen comes up over the open hint, which is thus removed without ever being closed.
TEST(HintInStage, AShareThatOutlastsTheAttemptOrTheStageReachesNobody) {
  // The first round retries the stage, the second goes home. Both take the panel away while its
  // share is still pending.
  for (const bool leaves : {false, true}) {
    StagePilot pilot({1, 1});
    pilot.awaitCurtain();
    // The attempt fails before the hint is opened, so the failure screen is already on its way
    // while the share is pending.
    pilot.stage()->gotoFail(Cry::Yes, Boo::No);
    // Held weakly, so that the test can see the panel being destroyed.
    const Weak<PromptLayer> hint = openHint(pilot);
    pilot.tap(hint->getShareBtn());
    pilot.awaitFail();
    const RestartLayer* result = pilot.stageScene()->getRestartLayer();
    pilot.tap(leaves ? result->getHomeBtn() : result->getMainBtn());
    ASSERT_EQ(pilot.scene<StartupScene>() != nullptr, leaves);
    EXPECT_FALSE(hint);
    // An assertion rather than an expectation: with a delegate left behind, completing the share
    // would call into a panel that is gone.
    ASSERT_FALSE(ShareManager::sharedInstance()->getDelegate());
    pilot.completeShare(true);
    EXPECT_FALSE(pilot.sound.played("Audio_unlock.mp3"));
  }
}

}  // namespace
}  // namespace game
