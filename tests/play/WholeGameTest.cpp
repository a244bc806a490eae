/*
 * Plays the whole game in one sitting on a single pilot, so that progress, store and scenes carry
 * over from each stage to the next, and checks separately that each stage has its pictures. The
 * walkthroughs must be listed in the order in which the game unlocks the stages.
 */
#include <gtest/gtest.h>

#include "engine/storage/Assets.h"
#include "game/app/ConfigManager.h"
#include "game/overlays/WinLayer.h"
#include "game/util/StringUtil.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Prologue.h"

namespace game {
namespace {

constexpr int kStageCount = ConfigManager::BIG_STAGE_COUNT * ConfigManager::SMALL_STAGE_COUNT;

// Leaves by the win screen's main button, which leads to the next stage and, after the last one,
// to the ending.
void winAndGoOn(StagePilot& pilot, const Walkthrough& walkthrough) {
  walkthrough.play(pilot);
  pilot.awaitWin();
  pilot.tap(pilot.stageScene()->getWinLayer()->getMainBtn());
}

TEST(WholeGame, IsPlayedFromTheFirstLaunchToTheEndingAndBackToTheTitle) {
  // A stage without a walkthrough would otherwise only show up late, as a mismatch in the middle
  // of the run.
  ASSERT_EQ(Walkthrough::all().size(), kStageCount);
  StagePilot pilot;
  prologue::playThrough(pilot);
  front_end::playFromTitleToFirstStage(pilot);
  for (const Walkthrough& walkthrough : Walkthrough::all()) {
    ASSERT_EQ(StageMap::furthestUnlockedStage(), walkthrough.stage) << walkthrough.name();
    winAndGoOn(pilot, walkthrough);
  }
  front_end::playEnding(pilot);
  front_end::awaitTitle(pilot);

  // Compares the whole lists, so a stage that was started twice, left unfinished or finished out
  // of order is noticed.
  EXPECT_EQ(pilot.java.levelsFinished, pilot.java.levelsStarted);
  EXPECT_EQ(pilot.store.getInt(keys::kUnlockedChapter), 5);
  EXPECT_EQ(pilot.store.getInt(keys::kUnlockedStage), 1);
  EXPECT_FALSE(pilot.store.hasUnsavedChanges());
}

// The game does without these two in silence, so no other test would miss them.
TEST(EveryStage, HasItsPictureInStageSelectAndItsHintPages) {
  const Pilot pilot;
  for (int big = 1; big <= ConfigManager::BIG_STAGE_COUNT; ++big) {
    for (int small = 1; small <= ConfigManager::SMALL_STAGE_COUNT; ++small) {
      const auto page = [=](int number) { return fillIn("PromptImage_%d_%d_%d.png", big, small, number); };
      // The stage's box and its first hint page are required, so they are listed without asking
      // whether they exist.
      std::vector files{fillIn("StageSelect_box_%d_%d.png", big, small), page(1)};
      // Further pages are optional and end at the first missing number: with pages 1, 2 and 4,
      // page 4 is not looked at.
      for (int number = 2; assets().exists(page(number)); ++number) files.push_back(page(number));
      for (const std::string& file : files) EXPECT_TRUE(assets().texture(file)) << file;
    }
  }
}

}  // namespace
}  // namespace game
