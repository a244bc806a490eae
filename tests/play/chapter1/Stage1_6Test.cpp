/*
 * Plays stage 1-6, a talk followed by a fight against the king and his slimes. Tests usually wait
 * for the curtain, skip the talk and then win, hide or wait too long. Audio_yell_2.mp3 marks the
 * flood, so the trap expects it and the walkthrough insists on its absence. One test watches every
 * frame of the win to compare two overlays that are on the screen together for a while.
 */
#include "game/stages/chapter1/Stage1_6.h"

#include <algorithm>
#include <optional>

#include "game/overlays/WinLayer.h"
#include "game/services/AchieveBanner.h"
#include "game/widgets/Ribbon.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage1_6.h"

namespace game {
namespace {

using namespace stage1_6;

constexpr StageIndex kStage{1, 6};

void hideBehindTheDoor(StagePilot& pilot) {
  skipTheTalk(pilot);
  // The castle's position is read after the talk has been skipped, and the hero is put 50 to the
  // right of it.
  placeHero(pilot, {pilot.stage<Stage1_6Layer>()->getCastle()->x() + 50, 96});
}

// He survives two rounds and three more slimes without ending the fight, which is what brings the
// flood.
void waitForTheFlood(StagePilot& pilot) {
  skipTheTalk(pilot);
  surviveTwoRounds(pilot);
  jumpSlimes(pilot, 3);
}

const Trap kTraps[] = {
    {"FirstSlime", kStage, {}, skipTheTalk, "Audio_sting.mp3"},
    {"SlimeTurnsRound", kStage, {}, hideBehindTheDoor, "Audio_sting.mp3"},
    {"Flood", kStage, {}, waitForTheFlood, "Audio_yell_2.mp3"},
};
STAGE_TABLE(Stage1_6, TrapTest, kTraps);

TEST(Stage1_6, WalkthroughSkippingTheTalkAtAnyLine) {
  // Width and number of lines heard change together, so three runs cover three values of both. The
  // first pair is spelled out so that the element type can be deduced; the bare braces then
  // convert to it.
  for (const auto& [width, linesHeard] : {std::pair{640, 0}, {800, 1}, {1067, 2}}) {
    SCOPED_TRACE(width);
    StagePilot pilot(kStage, {.width = width});
    pilot.awaitCurtain();
    for (int line = 0; line < linesHeard; ++line) pilot.continueDialog();
    skipTheTalk(pilot);
    // Wherever the talk is broken off, there must be one king and one slime, neither missing nor
    // doubled.
    EXPECT_EQ(pilot.findAll<ShitKing>().size(), 1u);
    EXPECT_EQ(pilot.findAll<Slime>().size(), 1u);
    winTheFight(pilot);
    EXPECT_FALSE(pilot.sound.played("Audio_yell_2.mp3")) << "the flood came";
  }
}

TEST(Stage1_6, ARestartGoesStraightToTheFight) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  skipTheTalk(pilot);
  pilot.restart();
  EXPECT_FALSE(pilot.find<CinemaBars>());
  // No skipTheTalk after the restart: the fight has to be under way without it.
  winTheFight(pilot);
}

// The win's achievement drops its banner just before the win screen pops in below it.
TEST(Stage1_6, TheBannerNeverCoversTheWinScreensRibbon) {
  for (const int width : {640, 720, 800, 853, 960, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    pilot.awaitCurtain();
    skipTheTalk(pilot);
    // Stays empty as long as banner and ribbon do not touch. Otherwise it keeps the worst overlap:
    // a ribbon top at 300 and a banner bottom at 290 give 10.
    std::optional<float> deepest;
    int framesWithBoth = 0;
    pilot.onFrame = [&] {
      const auto* banner = pilot.find<AchieveBanner>();
      const auto* screen = pilot.find<WinLayer>();
      if (!banner || !screen || !screen->getMainFrame()->isShown()) return;
      ++framesWithBoth;
      const Rect hanging = Pilot::boxOnScreen(banner);
      const Rect ribbon = Pilot::boxOnScreen(screen->getRibbon());
      if (hanging.overlaps(ribbon)) deepest = std::max(deepest.value_or(0), ribbon.top() - hanging.bottom());
    };
    winTheFight(pilot);
    pilot.seconds(1);
    // The hook refers to local variables that are destroyed before the pilot is, so it is removed
    // once the measuring is done.
    pilot.onFrame = {};
    // Without a frame that shows both, the next check would pass without having compared anything.
    // Its message reads *deepest only when the check fails, and then there is a value.
    EXPECT_GT(framesWithBoth, 0) << width;
    EXPECT_FALSE(deepest) << "at " << width << ", the ribbon reaches " << *deepest << " px into the banner";
  }
}

TEST(Stage1_6, AchievementAssasin) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  skipTheTalk(pilot);
  EXPECT_FALSE(AchievementManager::isAccomplished("Assasin"));
  winTheFight(pilot);
  EXPECT_TRUE(AchievementManager::isAccomplished("Assasin"));
}

}  // namespace
}  // namespace game
