#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/Assets.h"
#include "game/frontend/StartupScene.h"
#include "game/services/LocalizeManager.h"
#include "support/CapturedErrors.h"
#include "support/MapEdits.h"
#include "support/StagePilot.h"
#include "support/TempFolder.h"
#include "walkthroughs/FrontEnd.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Fills `folder` with the built assets, those that end in `extension` cut short.
void layOutAssets(const fs::path& folder, std::string_view extension) {
  for (const fs::path& file : fs::directory_iterator(builtAssets())) {
    if (fs::is_directory(file)) continue;
    if (file.extension() != extension) {
      fs::create_symlink(file, folder / file.filename());
      continue;
    }
    std::string head(60, 0);
    std::ifstream(file).read(head.data(), std::ssize(head));
    std::ofstream(folder / file.filename()) << head;
  }
}

void blunderAbout(StagePilot& pilot) {
  pilot.hold(Key::Right);
  for (int second = 0; second < 6; ++second) {
    pilot.press(Key::Space);
    pilot.seconds(1);
  }
  pilot.release(Key::Right);
  pilot.tap(visibleSize().middle() * 2 - Vec2{20, 20});
  pilot.seconds(1);
}

class DamagedAssets : public testing::TestWithParam<std::string> {};

TEST_P(DamagedAssets, CrashNoScene) {
  const TempFolder folder;
  layOutAssets(folder.path(), "." + GetParam());
  StagePilot pilot({.assetFolder = folder.path()});
  pilot.seconds(35);
  blunderAbout(pilot);
  for (const Walkthrough& walkthrough : Walkthrough::all()) {
    StageMap::gotoStage(walkthrough.stage.big, walkthrough.stage.small);
    blunderAbout(pilot);
  }
  StageMap::gotoEndStage();
  blunderAbout(pilot);
  StageMap::gotoStartup(StartupMode::StageSelect);
  blunderAbout(pilot);
  EXPECT_TRUE(pilot.scene<StartupScene>());
  EXPECT_FALSE(assets().takeMissing().empty());
}

INSTANTIATE_TEST_SUITE_P(All, DamagedAssets, testing::Values("png", "plist", "tmx", "otf"),
                         [](const auto& row) { return row.param; });

using testing::ElementsAre;

/// The player who has pressed start before, and unlocked all of chapter 1.
const std::vector<PilotOptions::Setting> kRegular{{keys::kTitleWasReached, true},
                                                  {keys::kStartWasPressed, true},
                                                  {keys::kUnlockedChapter, 1},
                                                  {keys::kUnlockedStage, 6}};

/// The assets, with one map cut short.
class DamagedMap : public testing::Test {
 protected:
  PilotOptions damaging(std::string_view map, std::vector<PilotOptions::Setting> settings = {}) const {
    layOutAssetsWithCutMap(folder.path(), map, 3000);
    return {.settings = std::move(settings), .assetFolder = folder.path()};
  }

  static bool isTold(const Pilot& pilot) {
    return Pilot::isOnScreen(pilot.label(localized("DAMAGED_FILES")));
  }

  /// The player reads it, and goes on.
  static void dismiss(Pilot& pilot) {
    pilot.until([&] { return isTold(pilot); });
    front_end::tapText(pilot, "OK");
    EXPECT_FALSE(isTold(pilot));
  }

  const TempFolder folder;
};

TEST_F(DamagedMap, TheChoiceOfDifficultyEndsOnStageSelectWhenStage1_1CannotOpen) {
  StagePilot pilot(damaging("TMX_1_1.tmx", {{keys::kTitleWasReached, true}}));
  front_end::pressStart(pilot);
  front_end::tapText(pilot, "DIFFICULTY_EASY");
  pilot.until([&] { return pilot.scene<StartupScene>(); }, 20);
  EXPECT_EQ(pilot.sound.music, "Audio_bgm_into_the_castle.mp3");
  dismiss(pilot);
  front_end::turnToPage(pilot, 1);
  EXPECT_TRUE(pilot.java.levelsStarted.empty());
  EXPECT_THAT(assets().takeMissing(), ElementsAre("TMX_1_1.tmx"));
}

TEST_F(DamagedMap, NextOnAWinScreenEndsOnStageSelectWhenTheNextStageCannotOpen) {
  StagePilot pilot({2, 1}, damaging("TMX_2_2.tmx"));
  pilot.stageScene()->gotoWin();
  pilot.seconds(1);
  pilot.press(Key::Space);
  pilot.until([&] { return pilot.scene<StartupScene>(); });
  dismiss(pilot);
  front_end::turnToPage(pilot, 2);
  EXPECT_EQ(StageMap::furthestUnlockedStage(), (StageIndex{2, 2}));
  EXPECT_THAT(pilot.java.levelsStarted, ElementsAre("Level_2_1"));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("TMX_2_2.tmx"));
}

TEST_F(DamagedMap, StageSelectStaysAndSaysSo) {
  StagePilot pilot(damaging("TMX_1_2.tmx", kRegular));
  StageMap::gotoStartup(StartupMode::StageSelect);
  front_end::turnToPage(pilot, 1);
  const Weak<Scene> title = pilot.scene();
  pilot.tap(front_end::stageBox(pilot, {1, 2}));
  pilot.frames();
  EXPECT_EQ(pilot.scene(), title);
  ASSERT_TRUE(isTold(pilot));
  pilot.press(Key::Back);  // Closes the dialog alone.
  EXPECT_FALSE(isTold(pilot));
  front_end::selectStage(pilot, {1, 1});
  EXPECT_THAT(pilot.java.levelsStarted, ElementsAre("Level_1_1"));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("TMX_1_2.tmx"));
}

TEST_F(DamagedMap, TheTitleWithoutItsLawnWorksAndSaysSoOnce) {
  StagePilot pilot(damaging("TMX_startup.tmx", kRegular));
  pilot.until([&] { return pilot.scene<StartupScene>(); });
  EXPECT_TRUE(pilot.picture("Pipe_low.png"));
  EXPECT_TRUE(pilot.picture("Cloud_0.png"));
  dismiss(pilot);
  front_end::pressStart(pilot);
  front_end::turnToPage(pilot, 1);

  StageMap::gotoStartup(StartupMode::StageSelect);
  front_end::turnToPage(pilot, 1);
  EXPECT_FALSE(isTold(pilot));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("TMX_startup.tmx"));
}

TEST(DamagedFont, AChineseDeviceWhoseFontIsCutInItsOutlinesPlaysInEnglishAndNamesIt) {
  const TempFolder folder;
  for (const fs::path& file : fs::directory_iterator(builtAssets())) {
    if (file.filename() != "Text-Chinese.ttf") fs::create_symlink(file, folder.path() / file.filename());
  }
  const std::string font = contentsOf(builtAssets() / "Text-Chinese.ttf");
  folder.write("Text-Chinese.ttf", std::string_view(font).substr(0, font.size() / 2));
  CapturedErrors errors;
  StagePilot pilot(
      {.language = "zh_cn", .settings = {{keys::kTitleWasReached, true}}, .assetFolder = folder.path()});
  front_end::pressStart(pilot);
  pilot.until([&] { return Pilot::isOnScreen(pilot.label("Easy")); });
  EXPECT_THAT(
      errors.take(),
      testing::HasSubstr("Text-Chinese.ttf: cut short: its table \"glyf\" runs past the end of the file\n"));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("Text-Chinese.ttf"));
}

}  // namespace
}  // namespace game
