/*
 * Plays the prologue from its film through the quarrel to the duel, and on to victory, death or
 * the way out. The pilot stands for a first launch, and the walkthrough helpers bring it to the
 * part that a test is about. The duel can be moved on in two ways: by a pick on the pad, which
 * ends in an exchange of missiles, or by dragging the end of a health bar, which leaves nothing to
 * chance. A pick needs an open pad, and after the hero's death the duel goes on only through a
 * restart.
 */
#include <gtest/gtest.h>

#include "game/frontend/prologue/Missile.h"
#include "game/frontend/prologue/StagePrologueScene.h"
#include "game/services/AchievementManager.h"
#include "game/services/LocalizeManager.h"
#include "game/stages/common/Bird.h"
#include "game/widgets/MyButton.h"
#include "play/frontend/MenuPilot.h"
#include "walkthroughs/Prologue.h"

namespace game {
namespace {

using namespace prologue;

/// A first launch.
class ProloguePilot : public Pilot {
 public:
  explicit ProloguePilot(PilotOptions options = {}) : Pilot(std::move(options)) {
    // Covers the splash, and fails the test if the prologue does not come up in time.
    until([&] { return scene<StagePrologueScene>(); });
  }

  // Null while no shown label contains the words, which is how the tests notice that a line has
  // gone.
  Label* text(std::string_view key) const { return label(localized(key)); }
  int health(Side side) const { return healthBar(*this, side)->health(); }
  bool isKingDown() const { return picture("PrologueDual_monster_3.png"); }
  bool isHeroDown() const { return picture("PrologueDual_hero_fall_2.png"); }
  bool isPadOpen() const { return picture("ProloguePadCirle.png"); }

  void playToTheDuel() {
    watchTheFilm(*this);
    quarrel(*this);
  }
  // Needs the pad to be open: tap fails the test when the button is not there.
  void pick(Pick pick) { tap(picture("ProloguePadButton_" + nameOf(pick) + ".png")); }
  /// Plays an exchange to its end, and returns the king's pick.
  Pick exchange(Pick mine) {
    pick(mine);
    // Asked right after the pick, while the king's missile is sure to be in the scene; by the end
    // of the exchange it may be gone.
    const Pick his = find<Missile>([](Missile& m) { return m.thrower() == Side::Monster; })->pick();
    until([&] { return isPadOpen() || isHeroDown() || isKingDown(); });
    // After a fall no pad opens by itself, so it is awaited only when the duel goes on.
    if (isPadOpen()) waitForThePad(*this);
    return his;
  }
  // The extra second lets the button come to rest. The title is returned so that a test can read
  // its text; the button itself is the title's parent.
  Label* waitForRestartButton() {
    until([&] { return picture("Button2.png"); });
    seconds(1);
    return static_cast<Button*>(picture("Button2.png"))->title();
  }
  // Returns only when the pad is ready, so a pick or a drag may follow at once.
  void restart() {
    tap(waitForRestartButton());
    waitForThePad(*this);
  }
};

class PrologueWalkthrough : public testing::TestWithParam<int> {};

TEST_P(PrologueWalkthrough, IsWonByDraggingTheKingsBar) {
  ProloguePilot pilot({.width = GetParam()});
  playThrough(pilot);
  EXPECT_TRUE(pilot.scene<StartupScene>());
  // Neither is earned on this way: Loyalty takes more than two and a half minutes of duel, and
  // Upright asks for the hero's own bar to be emptied.
  EXPECT_FALSE(AchievementManager::isAccomplished("Loyalty"));
  EXPECT_FALSE(AchievementManager::isAccomplished("Upright"));
}

TEST_P(PrologueWalkthrough, EachDeathHasItsTauntAndMockeryAndCostsFiftyIQ) {
  ProloguePilot pilot({.width = GetParam()});
  pilot.playToTheDuel();
  // One flag for each kind of mockery, in the order in which the deaths bring them.
  const auto mockeries = [&] {
    return std::array{pilot.find<Bird>() != nullptr, pilot.find<Missile>() != nullptr,
                      pilot.picture("Prologue_leaf.png") != nullptr};
  };
  // Four deaths for three taunts, so that the last one shows them starting over: death 3 gives
  // turn 0, hence RESTART_1 again, while the IQ has gone on falling to 200 - 150 = 50.
  for (int death = 0; death < 4; ++death) {
    SCOPED_TRACE(death);
    const int turn = death % 3;
    emptyBar(pilot, Side::Hero);
    EXPECT_EQ(pilot.waitForRestartButton()->text(), localized("RESTART_%d", turn + 1));
    EXPECT_TRUE(pilot.label(localized("PROLOGUE_DIALOG_10%d", turn + 1)));
    EXPECT_TRUE(pilot.label(std::to_string(200 - 50 * death)));
    pilot.seconds(2.5f);
    pilot.shot(fillIn("death_%d", death + 1));
    // The mockery comes later than the taunt, so the picture above is taken first and the flags
    // are read only now.
    pilot.seconds(14);
    EXPECT_EQ(mockeries(), (std::array{turn == 0, turn == 1, turn == 2}));

    pilot.restart();
    EXPECT_EQ(mockeries(), (std::array{false, false, false}));
    EXPECT_EQ(pilot.health(Side::Hero), 100);
    // death counts from 0, so the hint is offered from the second death on.
    EXPECT_EQ(pilot.text("PROLOGUE_SHOW_PROMPT") != nullptr, death >= 1);
  }
  // The second argument is what getInt returns when nothing is stored. Deaths in the prologue must
  // leave the record of the lowest IQ alone.
  EXPECT_EQ(pilot.store.getInt(keys::kLowestIQ, kStartingIQ), kStartingIQ);
  emptyBar(pilot, Side::Monster);
  collectThePrize(pilot);
}

INSTANTIATE_TEST_SUITE_P(Widths, PrologueWalkthrough, testing::Values(640, 800, 1067),
                         testing::PrintToStringParamName());

TEST(Prologue, TheFilmRunsInOrderAndOnTime) {
  ProloguePilot pilot;
  EXPECT_EQ(pilot.sound.music, "Audio_bgm_prologue.mp3");
  EXPECT_FALSE(pilot.picture("Thumb_back.png"));
  // Functions and not nodes, because a reel's picture is not in the scene before its turn comes.
  const std::pair<std::function<Node*()>, float> reels[] = {
      {[&] { return pilot.picture("Prologue_best_with_headphones.png"); }, 3.5f},
      {[&] { return pilot.text("PROLOGUE_WARNING_CONTENT"); }, 4},
      {[&] { return pilot.picture("PrologueAnim1_foot.png"); }, 6.9f},
      {[&] { return pilot.text("PROLOGUE_RATING_CONTENT"); }, 5.4f},
      {[&] { return pilot.picture("PrologueAnim2_hero.png"); }, 7.6f},
      {[&] { return pilot.text("PROLOGUE_PRESENTS"); }, 3.2f},
  };
  for (const auto& [shown, duration] : reels) {
    const float start = pilot.elapsed();
    // Each reel must already be up when the one before it has gone. If it came late, !shown()
    // would hold at once and the measured time would be 0.
    pilot.until([&] { return !shown(); });
    EXPECT_NEAR(pilot.elapsed() - start, duration, 0.1f);
  }
  EXPECT_TRUE(pilot.picture("PrologueDual_hero.png"));
}

TEST(Prologue, TheNoonSkyDriftsWithinTheNarrowestScreen) {
  ProloguePilot pilot({.width = 640});
  pilot.until([&] { return pilot.picture("PrologueAnim1_foot.png"); }, 20);
  float furthest = 0;
  // Looks at each frame of the reel. Both clouds must be shown for as long as the foot is, since
  // their boxes are read without a check.
  for (; pilot.picture("PrologueAnim1_foot.png"); pilot.frames()) {
    for (const char* cloud : {"PrologueAnim1_cloud_1.png", "PrologueAnim1_cloud_2.png"}) {
      furthest = std::max(furthest, pilot.picture(cloud)->box().right());
    }
  }
  EXPECT_LE(furthest, 640);
}

TEST(Prologue, ATapDoesNotCutALineShort) {
  ProloguePilot pilot;
  watchTheFilm(pilot);
  pilot.until([&] { return pilot.text("PROLOGUE_DIALOG_1"); });
  pilot.tap(visibleSize().middle());
  pilot.seconds(5);
  EXPECT_TRUE(pilot.text("PROLOGUE_DIALOG_1"));
}

TEST(Prologue, TheSkipButtonDodgesTwice) {
  ProloguePilot pilot;
  watchTheFilm(pilot);
  const Label* skip = pilot.text("PROLOGUE_SKIP");
  // The same label is followed through both jumps: each tap aims at its middle anew, and so hits
  // the button where it stands now. Only the third tap gets through.
  for (const float left : {102.f, 6.f}) {
    pilot.tap(skip);
    ASSERT_TRUE(pilot.scene<StagePrologueScene>());
    EXPECT_EQ(skip->parent()->box().left(), left);
  }
  pilot.tap(skip);
  EXPECT_TRUE(pilot.scene<StartupScene>());
}

TEST(Prologue, BackAsksAndThenEndsTheGameAtTheFirstLaunch) {
  ProloguePilot pilot;
  pilot.press(Key::Back);
  EXPECT_TRUE(pilot.text("TAP_AGAIN_TO_CLOSE"));
  EXPECT_FALSE(director().hasEnded());
  // At a first launch there is no stage select to return to, so the second press ends the game.
  pilot.press(Key::Back);
  EXPECT_TRUE(director().hasEnded());
  EXPECT_EQ(pilot.java.cleanUps, 1);
}

TEST(Prologue, BackReturnsToStageSelectWhenItWasOpenedThere) {
  MenuPilot pilot({.settings = {{keys::kStartWasPressed, true}}});
  front_end::pressStart(pilot);
  front_end::turnToPage(pilot, 0);
  pilot.tapPicture("StageSelect_box_prologue.png");
  ASSERT_TRUE(pilot.scene<StagePrologueScene>());
  pilot.pressBack();
  pilot.pressBack();
  EXPECT_TRUE(pilot.says("CHAPTER_1"));
  // A clean-up would mean that the game had ended instead of going back.
  EXPECT_EQ(pilot.java.cleanUps, 0);
}

TEST(PrologueDuel, OnlyTheFirstExchangeIsAGiftAndOneHitKills) {
  ProloguePilot pilot;
  pilot.playToTheDuel();
  // The gift: stone beats scissors, and the hit takes 8 of the king's 100.
  EXPECT_EQ(pilot.exchange(Pick::Stone), Pick::Scissors);
  EXPECT_EQ(pilot.health(Side::Monster), 92);

  // By the hero's pick, from scissors on: the king's pick that beats it.
  constexpr Pick kFatal[] = {Pick::Stone, Pick::Scissors, Pick::Cloth};
  int ties = 0, hits = 0, deaths = 0;
  for (int round = 0; round < 30; ++round) {
    // Picks count from 1 but kFatal from 0. Round 4 gives pick 2, which is cloth, and kFatal[1],
    // the scissors that beat it.
    const auto mine = static_cast<Pick>(round % 3 + 1);
    // Read anew in each round, because a restart comes between some of them.
    const int before = pilot.health(Side::Monster);
    const Pick his = pilot.exchange(mine);
    const bool lost = his == kFatal[round % 3];
    ASSERT_EQ(pilot.isHeroDown(), lost);
    EXPECT_EQ(pilot.health(Side::Monster), lost || his == mine ? before : before - 8);
    ++(lost ? deaths : his == mine ? ties : hits);
    if (lost) pilot.restart();
  }
  // The product is 0 if one of the outcomes never came up, so the rounds must have shown all
  // three.
  EXPECT_GT(ties * hits * deaths, 0);
}

TEST(PrologueDuel, ABarDraggedPartWayKeepsItsShareAndABlowFinishesIt) {
  ProloguePilot pilot;
  pilot.playToTheDuel();
  const BloodBar* bar = healthBar(pilot, Side::Monster);
  pilot.drag(bar->pointAt(bar->width() / 2), bar->pointAt(-10));
  EXPECT_EQ(bar->health(), 100) << "only its end can be grabbed";
  // Let go at 8.5% of its width, the bar counts 8 of 100, which is exactly what one hit takes.
  pilot.drag(bar->pointAt(bar->width()), bar->pointAt(bar->width() * 0.085f));
  EXPECT_EQ(bar->health(), 8);
  // This is the first exchange, the one the king gives away, so cloth is sure to hit and brings
  // him from 8 to 0.
  pilot.exchange(Pick::Cloth);
  EXPECT_TRUE(pilot.isKingDown());
}

TEST(PrologueDuel, AMissileThatArrivesAfterADeathDoesNothing) {
  ProloguePilot pilot({.width = 1067});
  pilot.playToTheDuel();
  pilot.pick(Pick::Stone);
  const BloodBar* bar = healthBar(pilot, Side::Hero);
  // The drag is this short so that the hero dies while the missile is still on its way.
  pilot.drag(bar->pointAt(bar->width()), bar->pointAt(-10), 0.05f);
  pilot.until([&] { return pilot.picture("Button2.png"); });
  // Tapped at once: waitForRestartButton would let another second pass, in which the missile could
  // arrive.
  pilot.tap(pilot.picture("Button2.png"));
  // Makes sure that the hero is coming back while a missile is still in the scene; without both
  // there would be nothing to test.
  ASSERT_TRUE(pilot.picture("PrologueDual_reborn_ring.png") && pilot.find<Missile>());
  EXPECT_FALSE(pilot.within(2.5f, [&] { return pilot.isPadOpen(); }));
  EXPECT_EQ(pilot.health(Side::Monster), 100);
}

TEST(PrologueDuel, NoTauntReachesUnderTheRestartButton) {
  for (const char* language : {"en", "zh_cn", "zh_tw"}) {
    for (const int width :
         {640, 700}) {  // The narrowest screen, and the narrowest that leaves the bubble be.
      ProloguePilot pilot({.width = width, .language = language});
      pilot.playToTheDuel();
      // The taunts follow the number of deaths, so the three have to be taken in order within one
      // game.
      for (int taunt = 1; taunt <= 3; ++taunt) {
        emptyBar(pilot, Side::Hero);
        const Node* button = pilot.waitForRestartButton()->parent();
        const Label* words = pilot.text(fillIn("PROLOGUE_DIALOG_10%d", taunt));
        ASSERT_TRUE(words);
        pilot.shot(fillIn("taunt_%d_%d_", width, taunt) + language);
        EXPECT_FALSE(words->parent()->box().overlaps(Rect::around(button->worldPosition(), button->size())))
            << words->text() << " at " << width;
        pilot.restart();
      }
    }
  }
}

TEST(PrologueDuel, TheHintShowsTheWrongBarFirst) {
  ProloguePilot pilot;
  pilot.playToTheDuel();
  // Two deaths, because the prompt is not offered after the first.
  for (int death = 0; death < 2; ++death) {
    emptyBar(pilot, Side::Hero);
    pilot.restart();
  }
  // The first hint points at the hero's own bar, and the later ones at the king's.
  for (const Side side : {Side::Hero, Side::Monster, Side::Monster}) {
    const BloodBar* bar = healthBar(pilot, side);
    pilot.tap(pilot.text("PROLOGUE_SHOW_PROMPT"));
    pilot.tap(pilot.text("PROLOGUE_SHOW_PROMPT"));  // Ignored while the finger is busy.
    const Node* finger = pilot.picture("Finger.png");
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->position(), bar->pointAt(bar->width()));
    pilot.seconds(5);
    EXPECT_NEAR(finger->x(), bar->pointAt(0).x, 0.1f);
  }
}

TEST(PrologueDuel, AchievementLoyalty) {
  ProloguePilot pilot;
  pilot.playToTheDuel();
  pilot.seconds(155);  // The clock has run for 1.8 of its 158.4 seconds while the pad opened.
  EXPECT_FALSE(AchievementManager::isAccomplished("Loyalty"));
  // 1.8 + 155 = 156.8 seconds fall short of 158.4; two more make 158.8.
  pilot.seconds(2);
  EXPECT_TRUE(AchievementManager::isAccomplished("Loyalty"));
  collectThePrize(pilot);
}

TEST(PrologueDuel, AchievementUpright) {
  ProloguePilot pilot;
  pilot.playToTheDuel();
  emptyBar(pilot, Side::Hero);
  EXPECT_TRUE(AchievementManager::isAccomplished("Upright"));
  emptyBar(pilot, Side::Monster);
  EXPECT_EQ(pilot.health(Side::Monster), 100) << "the dead drag no bars";
}

}  // namespace
}  // namespace game
