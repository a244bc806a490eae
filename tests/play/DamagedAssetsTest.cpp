#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/Assets.h"
#include "game/frontend/StartupScene.h"
#include "game/services/LocalizeManager.h"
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

/// Stage 2-2 with rows of ground above its sky, each cell a tile that stands.
class HeavyGround : public testing::Test {
 protected:
  static constexpr int kMostThatAStageCarries = 2048;

  /// The stage's ground then has `standing` tiles that stand in all.
  PilotOptions withStanding(int standing) const {
    layOutAssetsWithMap(folder.path(), "TMX_2_2.tmx", [standing](pugi::xml_document& map) {
      for (const pugi::xml_node layer : map.child("map").children("layer")) {
        const bool isGround = layer.attribute("name").as_string() == std::string_view("Platform");
        raise(layer, isGround ? standing - kStandingIn2_2 : 0);
        map.child("map").attribute("height") = readCells(layer).size();
      }
    });
    return {.settings = kRegular, .assetFolder = folder.path()};
  }

  const TempFolder folder;

 private:
  static constexpr int kStandingIn2_2 = 446;
  static constexpr int kRowsAdded = 17;

  /// Adds rows above the layer, and fills its first `tiles` cells with the ground's tile.
  static void raise(pugi::xml_node layer, int tiles) {
    Cells cells = readCells(layer);
    const int ground = cells.back().front();
    cells.insert(cells.begin(), kRowsAdded, std::vector<int>(cells.front().size(), 0));
    for (int cell = 0; cell < tiles; ++cell)
      cells[cell / cells.front().size()][cell % cells.front().size()] = ground;
    writeCells(layer, cells);
  }
};

TEST_F(HeavyGround, AsMuchAsAStageCarriesOpens) {
  StagePilot pilot(withStanding(kMostThatAStageCarries));
  testing::internal::CaptureStderr();
  StageMap::gotoStage(2, 2);
  pilot.frames(2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(pilot.stage());
}

TEST_F(HeavyGround, OneTileMoreIsRefusedWithTheDialog) {
  StagePilot pilot(withStanding(kMostThatAStageCarries + 1));
  testing::internal::CaptureStderr();
  StageMap::gotoStage(2, 2);
  pilot.frames(2);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "TMX_2_2.tmx: layer \"Platform\" has 2049 tiles that stand, more than the 2048 that a stage carries\n");
  EXPECT_TRUE(pilot.scene<StartupScene>());
  EXPECT_TRUE(Pilot::isOnScreen(pilot.label(localized("DAMAGED_FILES"))));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("TMX_2_2.tmx"));
}

}  // namespace
}  // namespace game
