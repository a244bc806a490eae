/*
 * Checks the screens shown after a failure and after a win: which title and poem come up, how the
 * IQ is counted down, which taps get through, and whether the texts fit in three languages. The
 * tests put a screen on a plain scene, show it, let the pilot tap or pass time, and then read its
 * labels. Titles and poems depend on how often a screen was shown, so the number and order of
 * `show` calls matter.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/overlays/RestartLayer.h"
#include "game/overlays/WinLayer.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/Ribbon.h"
#include "support/PlainScene.h"

namespace game {
namespace {

class ResultScreen : public testing::Test {
 protected:
  ResultScreen() { openPlainScene(pilot); }

  Pilot pilot;
};

TEST_F(ResultScreen, FailuresRunThroughTheTitlesOnceAndThePoemsInACycle) {
  auto* screen = put(RestartLayer::create());
  std::vector<std::string> poems;
  for (int failure = 1; failure <= 10; ++failure) {
    screen->show();
    // The titles stop at the eighth: failures 8, 9 and 10 share it.
    EXPECT_EQ(screen->getRibbon()->title()->text(), localized("RESTART_TITLE_%d", std::min(failure, 8)));
    poems.push_back(screen->getPoetry()->text());
  }
  EXPECT_EQ(std::set(poems.begin(), poems.begin() + 6).size(), 6);
  // Six different poems, then the first again.
  EXPECT_EQ(poems[6], poems[0]);
}

TEST_F(ResultScreen, TheIQCountsDownFromWhereItLastStood) {
  auto* screen = put(RestartLayer::create());
  // Starts with the value expected before the first failure, so that just changes are added.
  std::vector<std::string> seen{"250"};
  pilot.onFrame = [&] {
    if (const std::string& iq = screen->getIQCountLabel()->text(); iq != seen.back()) seen.push_back(iq);
  };
  for (const int iq : {200, 150}) {
    screen->setCurrentIQ(iq);
    screen->show();
    pilot.seconds(2);
    EXPECT_EQ(seen.back(), std::to_string(iq));
    screen->hide();
  }
  // The first 250 and ten changes over a fall of 100. A second showing that began at 250 again
  // would add more.
  EXPECT_EQ(seen.size(), 11);
}

TEST_F(ResultScreen, WinsTakeTurnsAcrossScreensStartingWithTheFirstPoem) {
  std::vector<std::string> poems;
  std::set<std::string> titles;
  for (int win = 0; win < 5; ++win) {
    // A new screen for each win, so the turn cannot be kept in the screen itself.
    auto* screen = put(WinLayer::create());
    screen->setCurrentIQ(-100);
    screen->show();
    // No frame has run yet, so the IQ of a win must stand there at once, minus sign included.
    EXPECT_EQ(screen->getIQCountLabel()->text(), "-100");
    poems.push_back(screen->getPoetry()->text());
    titles.insert(screen->getRibbon()->title()->text());
  }
  EXPECT_EQ(poems.front(), localized("WIN_POETRY_1"));
  EXPECT_EQ(poems.back(), poems.front());
  EXPECT_EQ(std::set(poems.begin(), poems.end()).size(), 4);
  EXPECT_EQ(titles.size(), 3);
}

TEST_F(ResultScreen, IsModalAndOnlySharingLeavesItUp) {
  std::string log;
  auto* beneath = put(MyButton::create("OptionLayer_btn.png"), {40, 440});
  beneath->setClickedFunc([&] { log += "stage "; });
  auto* screen = put(RestartLayer::create());
  screen->setMainBtnClickedFunc([&] { log += "main "; });
  screen->setHomeClickedFunc([&] { log += "home "; });
  screen->setShareClickedFunc([&] { log += "share "; });
  screen->show();
  // Leaves no trace in the log, as the screen is up and swallows the tap.
  pilot.tap(beneath);
  pilot.tap(screen->getShareBtn());
  pilot.press(Key::Space);
  // The first press worked the main button and closed the screen; the second must do nothing.
  pilot.press(Key::Space);
  pilot.tap(beneath);
  screen->show();
  pilot.tap(screen->getHomeBtn());
  EXPECT_EQ(log, "share main stage home ");
  EXPECT_FALSE(screen->isShowing());
}

class ResultTexts : public testing::TestWithParam<const char*> {};

TEST_P(ResultTexts, FitThePanelWithoutBreakingAVerse) {
  Pilot pilot({.language = GetParam()});
  openPlainScene(pilot);
  // Enough showings to reach all eight failure titles and all four win poems.
  const std::pair<NavigationLayer*, int> screens[] = {{put(RestartLayer::create()), 8},
                                                      {put(WinLayer::create()), 4}};
  // `shots` runs on across both screens, so the pictures are numbered 0 to 11 without overwriting
  // each other.
  for (int shots = 0; const auto& [screen, showings] : screens) {
    for (int i = 0; i < showings; ++i) {
      screen->show();
      pilot.seconds(0.5f);
      pilot.shot("screen_" + std::to_string(shots++));
      // An empty wrap box means that the label breaks just where the text itself does.
      EXPECT_EQ(screen->getPoetry()->wrapBox(), Size{}) << screen->getPoetry()->text();
      EXPECT_LT(screen->getLead()->getMaxX(), 445) << screen->getLead()->text();
      EXPECT_LT(screen->getMainBtn()->getMaxX(), screen->getShareBtn()->getMinX());
      screen->hide();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(In, ResultTexts, testing::Values("en", "zh_cn", "zh_tw"));

}  // namespace
}  // namespace game
