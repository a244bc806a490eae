/*
 * Plays stage 4-6, in which the hero gathers coins, pays at a gate, meets a false purchase panel,
 * shops for a sword and wings and faces the king. Many tests place him near the spot in question
 * and set his purse with addCoin, so that a single rule can be checked without the long way there.
 * Others play through with the walkthrough functions, up to the ending. Positions of the interface
 * are turned into map positions by mapX where he has to jump at them.
 */
#include "game/overlays/DPadLayer.h"
#include "game/overlays/OptionLayer.h"
#include "game/stages/chapter4/FakeConnectingLayer.h"
#include "game/widgets/MyDialog.h"
#include "play/StageTables.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Stage4_6.h"

namespace game {
namespace {

using namespace stage4_6;
using Item = Stage4_6Layer::Item;

constexpr StageIndex kStage{4, 6};
constexpr Vec2 kBeforeTheGate{1990, 120};
constexpr Vec2 kAtTheDoor{2120, 120};

void standOnTheFallingFloor(StagePilot& pilot) {
  pilot.walkTo(1790);
}

void jumpAtTheSlime(StagePilot& pilot) {
  pilot.jump();
}

/// From the very edge, and turning back the moment that he has it.
void snatchTheBigCoin(StagePilot& pilot) {
  pilot.runLeftUntil(692);
  pilot.jump();
  // He turns only when the purse shows 100, and he must have lived to see it.
  pilot.surviveUntil([&] { return stageOf(pilot)->coins() == 100; });
  runRight(pilot);
}

const Trap kTraps[] = {
    {"BigCoin", kStage, Vec2{740, 120}, snatchTheBigCoin, "Audio_gold.mp3"},
    {"FallingFloor", kStage, Vec2{1700, 120}, standOnTheFallingFloor, "Audio_shit_fly.mp3"},
    {"SlimeWithoutSword", kStage, kAtTheDoor, jumpAtTheSlime, "Audio_sting.mp3"},
    {"Bridge", kStage, Vec2{2200, 120}, runRight, "Slime_angry.png"},
};
STAGE_TABLE(Stage4_6, TrapTest, kTraps);

/// Where a node of the interface is on the map just now.
float mapX(const StagePilot& pilot, const Node* node) {
  // Goes through world coordinates, and holds only until the map moves again, because the
  // interface does not move with it.
  return pilot.stage()->getMap()->toLocal(node->worldPosition()).x;
}

// Looks for a label with the localized text of the key, so the tests do not depend on the wording.
bool says(const StagePilot& pilot, std::string_view key) {
  return pilot.label(localized(key)) != nullptr;
}

TEST(Stage4_6, TheGateTakesTwentyCoinsOnce) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, {1890, 120});
  // Brings the purse to exactly 19, one short of the toll, whatever he has picked up so far.
  stageOf(pilot)->addCoin(19 - stageOf(pilot)->coins());
  runRight(pilot);
  pilot.seconds(6);
  EXPECT_LT(pilot.hero()->x(), 2078);
  EXPECT_TRUE(says(pilot, "STAGE_4_6_SLIME_MONEY_NOT_ENOUGH"));

  // 19 and 21 make 40. The first passage takes 20, and the second must leave the other 20 alone.
  stageOf(pilot)->addCoin(21);
  for (int passage = 0; passage < 2; ++passage) {
    pilot.walkTo(2030);
    pilot.walkTo(2142);
    EXPECT_EQ(stageOf(pilot)->coins(), 20);
  }
}

TEST(Stage4_6, PacksPayOnlyAHeroInFrontOfThePanel) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  // The panel stays where it is on the map while the hero stays in the left half of the screen.
  FakePurchaseLayer* panel = openPanel(pilot);
  const float pack = mapX(pilot, panel->packs()[0].picture);
  // Ten to the left of the panel's frame, so that he can step out from behind it.
  const float besideThePanel = mapX(pilot, panel->getMainFrame()) - panel->getMainFrame()->width() / 2 - 10;
  // The panel was opened only to measure it. It is closed again so that it can come down while he
  // stands at the pack.
  pilot.tap(panel->getBackBtn());
  pilot.walkTo(pack - 20);
  openPanel(pilot);
  pilot.jumpTo(pack);
  EXPECT_EQ(stageOf(pilot)->coins(), 0) << "it came down in front of him";

  pilot.walkTo(besideThePanel);
  // Coming in from the side puts him in front of the panel, and the same jump now pays.
  pilot.walkTo(pack - 20);
  const int before = stageOf(pilot)->coins();  // On a narrow screen he has passed over the grass's coin.
  pilot.jumpTo(pack);
  pilot.jumpTo(pack);
  EXPECT_EQ(stageOf(pilot)->coins(), before + 10) << "a pack pays once";
  pilot.walkTo(950);
  EXPECT_FALSE(panel->isShowing());
}

TEST(Stage4_6, BuyingAPackOnlyEverFails) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  const FakePurchaseLayer* panel = openPanel(pilot);
  // A copy, to be compared with the events after both attempts to buy.
  const auto eventsBefore = pilot.java.events;
  pilot.tap(panel->packs()[0].buyButton);
  pilot.seconds(3);
  // The dialog is still up after the failed purchase, so this tap must not reach the panel's back
  // button.
  pilot.tap(panel->getBackBtn());
  EXPECT_TRUE(panel->isShowing()) << "the dialog lets no touch through";

  pilot.tap(panel->getFakeConnectingLayer()->getDialog()->getButton(0));
  pilot.tap(panel->packs()[2].buyButton);
  // Had the wait gone on from the first purchase, 7.8 seconds would have passed and the failure
  // would be showing. Counted from the second, it comes between 4.8 and 6.3 seconds.
  pilot.seconds(4.8f);
  EXPECT_TRUE(says(pilot, "STAGE4_6_CONNECTING")) << "the wait has begun again";
  pilot.seconds(1.5f);
  EXPECT_TRUE(says(pilot, "STAGE4_6_CONNECTING_FAIL"));
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_error.mp3"), 1);
  EXPECT_EQ(stageOf(pilot)->coins(), 0);
  EXPECT_EQ(pilot.java.events, eventsBefore);
}

TEST(Stage4_6, TheDialogGoesWithThePanel) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  const FakePurchaseLayer* panel = openPanel(pilot);
  pilot.tap(panel->packs()[0].buyButton);
  // Walking away closes the panel while its dialog is open. If the dialog stayed behind, it would
  // swallow the touches that open the panel again.
  pilot.walkTo(900);
  pilot.seconds(1.5f);
  EXPECT_TRUE(openPanel(pilot)->isShowing()) << "touches get through again";
}

TEST(Stage4_6, AWideScreenDoesNotLookOffTheMap) {
  StagePilot pilot(kStage, {.width = 1067});
  placeHero(pilot, {800, 120});
  // A positive x would mean that the map's left edge is inside the screen.
  EXPECT_LE(pilot.onScreen({0, 0}).x, 0);
}

TEST(Stage4_6, TheShopRefusesThePoor) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, kAtTheDoor);
  stageOf(pilot)->addCoin(29);
  enterShop(pilot);
  buy(pilot, Item::Sword);
  EXPECT_FALSE(stageOf(pilot)->getShopBoard(Item::Sword)->isBought());
  EXPECT_EQ(stageOf(pilot)->coins(), 29);
  // The wings are not on offer at the first visit. AchievementStrange leaves the shop and comes
  // back for them.
  EXPECT_EQ(stageOf(pilot)->getShopBoard(Item::Wings), nullptr);
}

TEST(Stage4_6, LandingCancelsNeitherFade) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, kAtTheDoor);
  pilot.tap(pilot.onScreen({2142, 150}));
  placeHero(pilot, kAtTheDoor + Vec2{0, 30});
  // He has to be in the air here, so that he lands during the fade. Otherwise the test would prove
  // nothing.
  ASSERT_FALSE(pilot.isStanding());
  pilot.tap(pilot.picture("Thumb_dpad_door_into.png"));
  pilot.until([&] { return stageOf(pilot)->isInShop(); }, 1.1f);
  leaveShop(pilot);
  pilot.seconds(1);
  // The fade back in has to finish too, or he would stay partly transparent.
  EXPECT_EQ(pilot.hero()->opacity(), 255);
  pilot.walkTo(2200);
}

TEST(Stage4_6, ARestartBringsANewPadAndBar) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, kBeforeTheGate);
  stageOf(pilot)->addCoin(5);
  pilot.stage()->gotoFail(Cry::No, Boo::No);
  pilot.restart();
  EXPECT_EQ(pilot.findAll<DPadLayer>().size(), 1);
  EXPECT_EQ(pilot.findAll<OptionLayer>().size(), 1);
  EXPECT_EQ(stageOf(pilot)->coins(), 0);
  EXPECT_TRUE(says(pilot, "STAGE_4_6_HELLO_2"));

  // Uses the buttons themselves, to show that the new pad steers the new hero and that the new bar
  // answers.
  pilot.fingerDown(Driver::middleOf(pilot.stage()->getDPadLayer()->getBtnDir2()));
  pilot.surviveUntil([&] { return pilot.hero()->x() > 1600; });
  pilot.fingerUp();
  pilot.tap(pilot.stage()->getOptionLayer()->getPromptBtn());
  EXPECT_TRUE(pilot.stageScene()->isPromptShowing());
}

// The slime pays out fifty coins a blow, faster than each sum floats away.
TEST(Stage4_6, SumsThatComeQuicklyFloatOneBelowTheOther) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  const auto sums = [&] {
    std::vector<Rect> boxes;
    for (const auto* label :
         pilot.findAll<Label>([](Label& label) { return label.isShown() && label.text() == "+50"; })) {
      // A label's box is in its parent's coordinates, so the parent's transform makes the boxes
      // comparable.
      boxes.push_back(label->parent()->toWorldTransform().enclose(label->box()));
    }
    return boxes;
  };
  // Four blows take 2.4 seconds, and the first sum must still be floating after the last.
  for (int blow = 0; blow < 4; ++blow) {
    stageOf(pilot)->addCoin(50);
    pilot.seconds(0.6f);
  }
  const std::vector<Rect> floating = sums();
  ASSERT_EQ(floating.size(), 4u);
  for (std::size_t one = 0; one < floating.size(); ++one) {
    for (std::size_t other = one + 1; other < floating.size(); ++other) {
      const Rect& a = floating[one];
      const Rect& b = floating[other];
      // Two boxes are apart if one ends where the other begins, or before, on either axis. Edges
      // that touch are allowed.
      EXPECT_TRUE(a.top() <= b.bottom() || b.top() <= a.bottom() || a.right() <= b.left() ||
                  b.right() <= a.left())
          << one << " and " << other;
    }
  }
  pilot.seconds(2);
  stageOf(pilot)->addCoin(50);
  // A single frame, so that the new sum is measured before it has floated far.
  pilot.frames(1);
  ASSERT_EQ(sums().size(), 1u);
  EXPECT_NEAR(sums().front().top(), floating.front().top(), 1) << "the first line is free again";
}

/// The third pack lies furthest over the water on a screen as wide as the inlet.
TEST(Stage4_6, AllCoinsAreInReachAtOtherWidths) {
  for (const int width : {720, 853, 960}) {
    StagePilot pilot(kStage, {.width = width});
    gatherCoins(pilot);
    EXPECT_EQ(stageOf(pilot)->coins(), 80) << width;
  }
}

TEST(Stage4_6, TheWinLeadsToTheEnding) {
  StagePilot pilot(kStage);
  playToTheBrick(pilot);
  catchTheKing(pilot);
  // From here the play is the same as in the tests of the ending, which also use playEnding.
  pilot.press(Key::Space);
  front_end::playEnding(pilot);
}

TEST(Stage4_6, AchievementStrange) {
  StagePilot pilot(kStage);
  playToTheBrick(pilot);
  EXPECT_EQ(stageOf(pilot)->coins(), 0) << "the coins add up exactly";
  leaveShop(pilot);
  enterShop(pilot);
  buy(pilot, Item::Wings);
  leaveShop(pilot);

  pilot.runRightUntil(2240);
  // He flies by tapping whenever he sinks below 200. The pause of 0.2 seconds gives each tap time
  // to lift him before the height is looked at again.
  while (pilot.hero()->x() < 2920) {
    pilot.surviveUntil([&] { return pilot.hero()->y() < 200; });
    pilot.tapJump();
    pilot.seconds(0.2f);
  }
  pilot.walkTo(3060);
  pilot.land();
  pilot.tapJump();
  pilot.seconds(1);
  EXPECT_TRUE(AchievementManager::isAccomplished("Strange"));
}

}  // namespace
}  // namespace game
