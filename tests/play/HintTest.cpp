/*
 * Tests the hint panel and its three small games on a plain scene, without a stage beneath. The
 * Hint fixture opens a panel with open(), or goes on into its game with play(), and the tests then
 * tap the panel's own buttons and read its state. Each open() makes a new scene and panel and
 * points `hint` at it, while the pilot's store and clock carry on, which is how limits per day can
 * be tested. The last tests check the page arrows and whether the texts fit in each language.
 */
#include <gtest/gtest.h>

#include "game/objects/GameObject.h"
#include "game/overlays/CodeGame.h"
#include "game/overlays/EncourageGame.h"
#include "game/overlays/HintPages.h"
#include "game/overlays/PongGame.h"
#include "game/overlays/PromptLayer.h"
#include "game/services/AchievementManager.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/MyDialog.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/MyLayerColor.h"
#include "game/widgets/MyRichText.h"
#include "game/widgets/MyScale9Sprite.h"
#include "support/HintPlay.h"
#include "support/PlainScene.h"

namespace game {
namespace {

// The tests read the count straight from the store under this key, so it must stay the same as the
// game's.
constexpr std::string_view kSharesLeftToday = "11sd3_3_14";

PromptLayer* openHint(Pilot& pilot, int big, int small) {
  openPlainScene(pilot);
  auto* hint = put(PromptLayer::createWithStageIndex(big, small));
  hint->show();
  pilot.seconds(0.6f);
  return hint;
}

class Hint : public testing::Test {
 protected:
  void open(int big, int small) { hint = openHint(pilot, big, small); }
  void play(int big, int small) {
    open(big, small);
    acceptHintOffer(pilot);
  }
  // Needs an open panel with no dialog over it. The share's outcome arrives right after the tap.
  void share(bool succeeds) {
    pilot.tap(hint->getShareBtn());
    pilot.completeShare(succeeds);
  }

  Pilot pilot;
  PromptLayer* hint = nullptr;
};

// The games repeat after three stages, so stage 4 has the same one as stage 1. The mode is settled
// at creation, and the panels need not be shown.
TEST_F(Hint, EachStageNumberHasItsGame) {
  using Mode = PromptLayer::Mode;
  const Mode modes[] = {Mode::Code, Mode::Encourage, Mode::Pong, Mode::Code, Mode::Encourage, Mode::Pong};
  for (int small = 1; small <= 6; ++small) {
    EXPECT_EQ(PromptLayer::createWithStageIndex(2, small)->getMode(), modes[small - 1]) << small;
  }
}

TEST_F(Hint, TypingTheLastDigitByHabitLosesAndTheRetryStartsAfresh) {
  play(2, 1);
  const std::string code = codeLeft(pilot);
  ASSERT_EQ(code.size(), 64);
  EXPECT_EQ(std::ranges::count(code, '1'), 32);
  auto* typing = pilot.find<CodeGame>();
  // Noted before any typing, because the keys change places before the last digit. A tap here then
  // hits the wrong key. The digit's character minus '0' is the key's index, so '1' gives 1.
  const Vec2 usualPlace = Pilot::middleOf(typing->getKey(code.back() - '0'));
  typeCode(pilot, 63);
  pilot.tap(usualPlace);
  pilot.seconds(4);

  ASSERT_TRUE(hint->hasFailed());
  EXPECT_FALSE(AchievementManager::isAccomplished("Programer"));
  // The first run holds the 63 digits typed correctly, the second the wrong one in red.
  const auto& runs = typing->getCodeLbl()->runs();
  EXPECT_EQ(runs[0].text, code.substr(0, 63));
  EXPECT_EQ(runs[1].color, kRed);
  EXPECT_TRUE(pilot.picture("PromptLayer_error.png"));

  pilot.tap(hint->getRestartBtn());
  EXPECT_FALSE(pilot.picture("PromptLayer_error.png"));
  // The retry must also put the keys back, with 0 to the left of 1.
  EXPECT_LT(typing->getKey(0)->x(), typing->getKey(1)->x());
  winCodeGame(pilot);
}

TEST_F(Hint, TheButtonRunsRoundItsFieldAndAHastyLastPressLoses) {
  play(1, 2);
  chaseButton(pilot, 1);
  const MyButton* button = pilot.find<EncourageGame>()->getEncourageBtn();
  // The upper edge of the field, read while the button stands at the top after its first press.
  const float top = button->getMaxY();
  const struct {
    int presses;
    bool right, high;
  } corners[] = {{0, false, true}, {6, true, true}, {6, true, false}, {6, false, false},
                 {6, false, true}, {6, true, true}, {6, true, false}};
  // After the first press, every six presses take the button to the next corner, clockwise from
  // the top left. The edge that faces the corner is measured: the right one against 480, the left
  // one against 104.
  for (const auto& [presses, right, high] : corners) {
    chaseButton(pilot, presses);
    EXPECT_NEAR(right ? button->getMaxX() : button->getMinX(), right ? 480 : 104, 0.01);
    EXPECT_NEAR(high ? button->getMaxY() : button->getMinY(), high ? top : 55, 0.01);
  }
  // With the first press and the 36 in the table, these two make 39. The last comes too hastily,
  // and the game is lost.
  chaseButton(pilot, 2);
  pilot.seconds(4);
  ASSERT_TRUE(hint->hasFailed());
  EXPECT_TRUE(pilot.label(localized("PROMPT_BTN_DONT_KNOW")));
  EXPECT_FALSE(AchievementManager::isAccomplished("Flatterer"));

  pilot.tap(hint->getRestartBtn());
  winEncourageGame(pilot);
  EXPECT_TRUE(hint->hasWon());
  EXPECT_EQ(pilot.find<EncourageGame>()->getProgressBarInner()->width(), 0);
}

TEST_F(Hint, PongIsLostByAMissAndWonByThirtySecondsOfDodgingBombs) {
  play(1, 3);
  pilot.drag({400, 200}, {400, 400});
  // The finger moves up by 200, but the board stops with its top edge at 230.
  EXPECT_EQ(pilot.find<PongGame>()->getPlayerBoard()->getMaxY(), 230);
  // Nobody moves the board any more, so the ball is missed before the 20 seconds run out.
  pilot.until([&] { return hint->hasFailed(); }, 20);

  pilot.tap(hint->getRestartBtn());
  const float start = pilot.elapsed();
  playPong(pilot, Bombs::Dodge);
  EXPECT_TRUE(hint->hasWon());
  EXPECT_NEAR(pilot.elapsed() - start, 33, 2);
  EXPECT_FALSE(AchievementManager::isAccomplished("Bomb"));
}

TEST_F(Hint, AGameIsOverWhenThePanelCloses) {
  play(1, 3);
  pilot.seconds(2.5f);
  pilot.tap(hint->getBackBtn());
  // Cleared after the closing tap, so that only a game still running behind the closed panel could
  // add sounds. The 40 seconds that follow outlast a whole game of thirty.
  pilot.sound.effects.clear();
  pilot.seconds(40);
  EXPECT_TRUE(pilot.sound.effects.empty());
}

TEST_F(Hint, OnlyASuccessfulShareUnlocksAndThereAreThreeADay) {
  open(1, 1);
  // A failed share uses up none of the three: the first successful one below still leaves 2.
  share(false);
  EXPECT_FALSE(hint->hasWon());
  for (const int left : {2, 1, 0}) {
    open(1, 1);
    share(true);
    EXPECT_TRUE(hint->hasWon());
    EXPECT_EQ(pilot.store.getInt(kSharesLeftToday, -1), left);
  }

  open(1, 1);
  pilot.tap(hint->getShareBtn());
  pilot.seconds(0.5f);
  pilot.tap(hint->getYesBtn());
  // One failed and three successful shares make four. The tap just made must not have started a
  // fifth.
  EXPECT_EQ(pilot.java.shares, 4);
  EXPECT_FALSE(hint->getGame()) << "the limit dialog is modal";
  pilot.tap(pilot.find<MyDialog>()->getButton(0));

  // The next day brings new shares, even to a panel that was opened the day before.
  ++pilot.clock.date.day;
  share(true);
  EXPECT_TRUE(hint->hasWon());
}

TEST_F(Hint, AShareThatEndsAfterClosingOrLeavingUnlocksNothing) {
  open(1, 1);
  pilot.tap(hint->getShareBtn());
  pilot.press(Key::Space);
  pilot.completeShare(true);
  EXPECT_FALSE(hint->hasWon());

  open(1, 1);
  pilot.tap(hint->getShareBtn());
  // Replaces the scene, and the panel goes with it. From here on `hint` must not be used, so the
  // test looks at the store instead.
  openPlainScene(pilot);
  EXPECT_EQ(ShareManager::sharedInstance()->getDelegate(), nullptr);
  pilot.completeShare(true);
  EXPECT_EQ(pilot.store.getInt(kSharesLeftToday, 3), 3);
}

TEST_F(Hint, TheShareBubbleShowsThreeTimesADay) {
  for (const bool shows : {true, true, true, false}) {
    open(1, 1);
    pilot.seconds(1);
    EXPECT_EQ(hint->getBubble()->opacity(), shows ? 255 : 0);
  }
}

TEST_F(Hint, TheStageCannotBeTouchedUntilThePanelHasClosedOnce) {
  open(1, 1);
  int clicks = 0;
  int closings = 0;
  auto* beneath = put(MyButton::create("OptionLayer_btn.png"), {40, 440}, -1);
  beneath->setClickedFunc([&] { ++clicks; });
  hint->setOnHideFunc([&] { ++closings; });
  pilot.tap(beneath);
  EXPECT_EQ(clicks, 0);
  // Two taps and a press of Space all ask the panel to close, but it may report only one closing.
  pilot.tap(hint->getNoBtn());
  pilot.tap(hint->getNoBtn());
  pilot.press(Key::Space);
  pilot.tap(beneath);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(closings, 1);
}

TEST(HintPagesTest, TheArrowsStayOnANarrowScreenAndStopAtTheEnds) {
  Pilot pilot({.width = 640});
  Node* panel = openHint(pilot, 1, 1)->getMainFrame();
  // A single page needs no arrows.
  EXPECT_FALSE(HintPages::create(panel, {"Finger.png"})->getRightBtn());
  auto* pages = HintPages::create(panel, {"Finger.png", "Ribbon.png", "Bubble.png"});
  // The first press, to the left on page 1, and the fourth, to the right on page 3, must change
  // nothing. On the last page the right arrow fades to an opacity of 100.
  const std::pair<MyButton*, const char*> turns[] = {
      {pages->getLeftBtn(), "1/3"},  {pages->getRightBtn(), "2/3"}, {pages->getRightBtn(), "3/3"},
      {pages->getRightBtn(), "3/3"}, {pages->getLeftBtn(), "2/3"},
  };
  for (const auto& [arrow, indicator] : turns) {
    pilot.tap(arrow);
    EXPECT_EQ(pages->getPercentInfo()->text(), indicator);
    EXPECT_EQ(pages->getRightBtn()->opacity(), indicator[0] == '3' ? 100 : 255);
  }
  pilot.seconds(1);
  // The turns end on page 2, so once the scrolling has settled, the pages are shifted left by one
  // width.
  EXPECT_EQ(pages->getScrollLayer()->offset().x, -pages->width());
}

class HintTexts : public testing::TestWithParam<const char*> {};

// Uses a screen 640 wide, and one stage for each of the three games, as their descriptions differ.
// The description must end above the Yes button, and each title must be more than 24 units
// narrower than its button.
TEST_P(HintTexts, FitThePanelAndItsButtons) {
  Pilot pilot({.width = 640, .language = GetParam()});
  for (const int small : {1, 2, 3}) {
    PromptLayer* hint = openHint(pilot, 2, small);
    EXPECT_GT(pilot.label(localized("PROMPT_DESC_%d", small))->box().bottom(), hint->getYesBtn()->getMaxY());
    EXPECT_GE(hint->getBubble()->box().left(), 0);
    for (const MyButton* button : pilot.findAll<MyButton>()) {
      EXPECT_LT(button->title()->width(), button->width() - 24) << button->title()->text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(In, HintTexts, testing::Values("en", "zh_cn", "zh_tw"));

}  // namespace
}  // namespace game
