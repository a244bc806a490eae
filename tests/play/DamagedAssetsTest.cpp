/*
 * Plays the game from asset folders in which files are cut short or a map is too heavy, and checks
 * that the player always ends up somewhere playable and is told once. Each test fills a temporary
 * folder, hands it to a StagePilot as the asset folder, drives the game, and then looks at the
 * scene, the dialog and the names from takeMissing(). The folder is declared before the pilot, or
 * belongs to the fixture, so it outlives the pilot that reads from it. DamagedNeed reuses the
 * dialog helpers of DamagedMap for files that a stage asks for while it is being built.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/Assets.h"
#include "game/frontend/DamagedFilesLayer.h"
#include "game/frontend/StartupScene.h"
#include "game/services/LocalizeManager.h"
#include "support/CapturedErrors.h"
#include "support/MapEdits.h"
#include "support/StagePilot.h"
#include "support/TempFolder.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Stage2_6.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Fills `folder` with the built assets, those that end in `extension` cut short.
void layOutAssets(const fs::path& folder, std::string_view extension) {
  for (const fs::path& file : fs::directory_iterator(builtAssets())) {
    if (fs::is_directory(file)) continue;
    if (file.extension() != extension) {
      // Whole files are only linked, so laying out a folder copies no more than the cut heads.
      fs::create_symlink(file, folder / file.filename());
      continue;
    }
    // The buffer starts as zeros, so a file shorter than 60 bytes would be padded to 60 rather
    // than cut.
    std::string head(60, 0);
    std::ifstream(file).read(head.data(), std::ssize(head));
    std::ofstream(folder / file.filename()) << head;
  }
}

// Runs right for six seconds with a press of Space in each, then taps 20 units inside the corner
// opposite the origin. With a visible size of 800 by 480 the middle is {400, 240}, so the tap
// lands at {780, 460}. It asks nothing of the scene, and so works wherever the player has ended
// up.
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

// The parameter is an extension without its dot, since it also serves as the test's name, where
// gtest allows no dot. The test adds the dot, because file.extension() includes it.
class DamagedAssets : public testing::TestWithParam<std::string> {};

TEST_P(DamagedAssets, CrashNoScene) {
  const TempFolder folder;
  layOutAssets(folder.path(), "." + GetParam());
  StagePilot pilot({.assetFolder = folder.path()});
  pilot.seconds(35);
  blunderAbout(pilot);
  // A stage may refuse to open here. The blundering then happens in whatever scene the player was
  // taken to, which must survive it as well.
  for (const Walkthrough& walkthrough : Walkthrough::all()) {
    StageMap::gotoStage(walkthrough.stage.big, walkthrough.stage.small);
    blunderAbout(pilot);
  }
  StageMap::gotoEndStage();
  blunderAbout(pilot);
  StageMap::gotoStartup(StartupMode::StageSelect);
  blunderAbout(pilot);
  EXPECT_TRUE(pilot.scene<StartupScene>());
  // Shows that the damage was really met. Without this, a folder that was laid out wrongly would
  // let the test pass for nothing.
  EXPECT_FALSE(assets().takeMissing().empty());
}

INSTANTIATE_TEST_SUITE_P(All, DamagedAssets, testing::Values("png", "plist", "tmx", "otf"),
                         [](const auto& row) { return row.param; });

using testing::Contains;
using testing::ElementsAre;

/// The player who has pressed start before, and unlocked all of chapter 1.
const std::vector<PilotOptions::Setting> kRegular{{keys::kTitleWasReached, true},
                                                  {keys::kStartWasPressed, true},
                                                  {keys::kUnlockedChapter, 1},
                                                  {keys::kUnlockedStage, 6}};

/// The assets, with one map cut short.
class DamagedMap : public testing::Test {
 protected:
  // Cuts `map` to 3000 bytes in the fixture's folder, and returns options that use it. It has to
  // run before the pilot is built, which its place in the pilot's constructor arguments ensures.
  // Without settings, the player is one with nothing saved.
  PilotOptions damaging(std::string_view map, std::vector<PilotOptions::Setting> settings = {}) const {
    layOutAssetsWithCutMap(folder.path(), map, 3000);
    return {.settings = std::move(settings), .assetFolder = folder.path()};
  }

  static bool isTold(const Pilot& pilot) {
    return Pilot::isOnScreen(pilot.label(localized("DAMAGED_FILES")));
  }

  /// Whether all that shows after the dialog in draw order, and so over it, is the dialog's own.
  static bool isOverAll(const Pilot& pilot) {
    // findAll lists the shown nodes in draw order, so everything from the dialog onwards is drawn
    // over what came before. Each of those nodes must lead up to the dialog through its parents. A
    // dialog that is not shown is not in the list, and the answer is then no.
    const Node* dialog = pilot.find<DamagedFilesLayer>();
    const std::vector<Node*> shown = pilot.findAll<Node>([](const Node& node) { return node.isShown(); });
    const auto isOwn = [dialog](const Node* node) {
      while (node && node != dialog) node = node->parent();
      // The climb stops either at the dialog or past the root, where the node is null.
      return node != nullptr;
    };
    const auto at = std::ranges::find(shown, dialog);
    return at != shown.end() && std::all_of(at, shown.end(), isOwn);
  }

  /// The player reads it, and goes on.
  static void dismiss(Pilot& pilot) {
    // The dialog may come up some frames after its scene, so tapping OK at once could miss it.
    pilot.until([&] { return isTold(pilot); });
    front_end::tapText(pilot, "OK");
    EXPECT_FALSE(isTold(pilot));
  }

  const TempFolder folder;
};

// Only the title counts as reached, not start as pressed, so pressing start leads to the choice of
// difficulty. That choice would open stage 1-1, whose map is cut. No level may be reported as
// started, since none opened.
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

// gotoWin() stands in for playing stage 2-1, and Space on the win screen asks for the next stage.
// The win still counts: 2-2 is unlocked although it cannot open, while only 2-1 is reported as
// started.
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
  // Held weakly, so that it does not keep the scene alive. If the game had rebuilt the title, the
  // comparison below would fail.
  const Weak<Scene> title = pilot.scene();
  pilot.tap(front_end::stageBox(pilot, {1, 2}));
  pilot.frames();
  EXPECT_EQ(pilot.scene(), title);
  ASSERT_TRUE(isTold(pilot));
  EXPECT_TRUE(isOverAll(pilot));
  pilot.press(Key::Back);  // Closes the dialog alone.
  EXPECT_FALSE(isTold(pilot));
  // The same stage select must still open a stage whose map is whole.
  front_end::selectStage(pilot, {1, 1});
  EXPECT_THAT(pilot.java.levelsStarted, ElementsAre("Level_1_1"));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("TMX_1_2.tmx"));
}

// The lawn's map is cut, yet the title's pipe and cloud must still be there. The title is then
// opened a second time in the same launch, which must bring up no second dialog.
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

// The picture belongs to a panel that opens after start is pressed, so the title alone must stay
// silent for its first second. Opening stage select again later in the launch needs the same
// picture, but must not tell the player again.
TEST_F(DamagedMap, APictureThatAPanelOfTheTitleLacksIsToldWhenItOpensOnceALaunch) {
  StagePilot pilot(damaging("StageSelect_frame.png", kRegular));
  pilot.until([&] { return pilot.scene<StartupScene>(); });
  pilot.seconds(1);
  EXPECT_FALSE(isTold(pilot));
  front_end::pressStart(pilot);
  dismiss(pilot);

  StageMap::gotoStartup(StartupMode::StageSelect);
  pilot.seconds(2);
  EXPECT_FALSE(isTold(pilot));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("StageSelect_frame.png"));
}

/// A file that a stage or the prologue needs, and the way to where it is first asked for.
struct Need {
  // A name in the asset folder, which also names the test once its dots are removed.
  std::string file;
  // Runs on a freshly launched pilot and only has to bring about the request for the file. The
  // test itself then waits for stage select.
  std::function<void(StagePilot&)> play;
  /// Whether the stage opens before it asks.
  bool opens = false;
};

// gtest finds this by argument-dependent lookup, and so names the file in a failure instead of
// dumping the struct's bytes.
void PrintTo(const Need& need, std::ostream* out) {
  *out << need.file;
}

// The stage is captured by value, because the function runs long after this call has returned: the
// parameters are made when the tests are registered.
std::function<void(StagePilot&)> opening(StageIndex stage) {
  return [stage](StagePilot&) { StageMap::gotoStage(stage.big, stage.small); };
}

/// The assets, with one file cut in half.
class DamagedNeed : public DamagedMap, public testing::WithParamInterface<Need> {
 protected:
  // Half is shorter than any file that is not empty, whereas a fixed length could leave a small
  // one whole. A file of 9001 bytes keeps 4500. file_size() throws for a name that does not exist,
  // so a misspelt Need fails instead of passing unnoticed.
  PilotOptions damagingHalf() const {
    const std::string& file = GetParam().file;
    layOutAssetsWithCutMap(folder.path(), file, fs::file_size(builtAssets() / file) / 2);
    return {.settings = kRegular, .assetFolder = folder.path()};
  }
};

TEST_P(DamagedNeed, TakesThePlayerToStageSelectAndSaysSo) {
  const Need& need = GetParam();
  StagePilot pilot(damagingHalf());
  need.play(pilot);
  // Waits for both, since the scene may be there before its dialog.
  pilot.until([&] { return pilot.scene<StartupScene>() && isTold(pilot); });
  EXPECT_EQ(pilot.java.levelsStarted.size(), need.opens ? 1 : 0);
  pilot.press(Key::Space);
  EXPECT_FALSE(isTold(pilot));
  // Contains, unlike ElementsAre, lets other names stand beside this one.
  EXPECT_THAT(assets().takeMissing(), Contains(need.file));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, DamagedNeed,
    testing::Values(Need{"Cactus.plist", opening({1, 4})}, Need{"TriBrick.xml.plist", opening({2, 2})},
                    Need{"Cover.plist", opening({3, 2})}, Need{"Cactus_1.png", opening({1, 4})},
                    Need{"Player.plist", opening({1, 1})},
                    Need{"PrologueAnim1_film_frame.png", [](StagePilot&) { StageMap::gotoPrologue(true); }},
                    // The bodies of earlier attempts are built at a restart.
                    Need{"Player_cry_3.plist",
                         [](StagePilot& pilot) {
                           // opening() gives back a function, which is called here at once. Stage
                           // 2-6 opens and is played as far as the wall, so that the restart is
                           // what first asks for the file. Hence `opens` is true, and one started
                           // level is expected.
                           opening({2, 6})(pilot);
                           pilot.frames();
                           stage2_6::playToTheWall(pilot);
                           pilot.restart();
                         },
                         true}),
    [](const auto& row) {
      // Test names may not contain dots: Player_cry_3.plist becomes Player_cry_3plist.
      std::string name = row.param.file;
      std::erase(name, '.');
      return name;
    });

TEST(DamagedFont, AChineseDeviceWhoseFontIsCutInItsOutlinesPlaysInEnglishAndNamesIt) {
  const TempFolder folder;
  for (const fs::path& file : fs::directory_iterator(builtAssets())) {
    // The font is left out, because writing to a link of that name would reach through to the
    // built file.
    if (file.filename() != "Text-Chinese.ttf") fs::create_symlink(file, folder.path() / file.filename());
  }
  const std::string font = contentsOf(builtAssets() / "Text-Chinese.ttf");
  // The head of the file, with its list of tables, survives the cut. The outlines in the table
  // "glyf" do not, which is what the error must name.
  folder.write("Text-Chinese.ttf", std::string_view(font).substr(0, font.size() / 2));
  // Declared before the pilot, so that it also catches what is reported during the launch.
  CapturedErrors errors;
  StagePilot pilot(
      {.language = "zh_cn", .settings = {{keys::kTitleWasReached, true}}, .assetFolder = folder.path()});
  front_end::pressStart(pilot);
  // The literal English word, not localized(), proves that the game has given up Chinese.
  pilot.until([&] { return Pilot::isOnScreen(pilot.label("Easy")); });
  EXPECT_THAT(
      errors.take(),
      testing::HasSubstr("Text-Chinese.ttf: cut short: its table \"glyf\" runs past the end of the file\n"));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("Text-Chinese.ttf"));
}

/// Stage 2-2 with rows of ground above its sky, each cell a tile that stands.
class HeavyGround : public testing::Test {
 protected:
  // The two tests lay exactly this many tiles and one more, so both sides of the limit are tried.
  static constexpr int kMostThatAStageCarries = 2048;

  /// The stage's ground then has `standing` tiles that stand in all.
  PilotOptions withStanding(int standing) const {
    layOutAssetsWithMap(folder.path(), "TMX_2_2.tmx", [standing](pugi::xml_document& map) {
      for (const pugi::xml_node layer : map.child("map").children("layer")) {
        const bool isGround = layer.attribute("name").as_string() == std::string_view("Platform");
        // Every layer gets the same number of new rows, so that they stay equally high, but only
        // the ground gets tiles. For 2048 standing tiles, 2048 - 446 = 1602 are added.
        raise(layer, isGround ? standing - kStandingIn2_2 : 0);
        // The map's height must match the rows that its layers now have.
        map.child("map").attribute("height") = readCells(layer).size();
      }
    });
    return {.settings = kRegular, .assetFolder = folder.path()};
  }

  const TempFolder folder;

 private:
  // The standing tiles that the built map already has. If the map's ground changes, this must
  // change too, or the tests miss the limit.
  static constexpr int kStandingIn2_2 = 446;
  // The new rows must have room for all added tiles, up to 2049 - 446 = 1603. With 17 rows that
  // takes a map at least 95 cells wide. In a narrower one, tiles would overwrite old cells and the
  // total would be wrong.
  static constexpr int kRowsAdded = 17;

  /// Adds rows above the layer, and fills its first `tiles` cells with the ground's tile.
  static void raise(pugi::xml_node layer, int tiles) {
    Cells cells = readCells(layer);
    // The bottom left cell, read before the rows are added. Where `tiles` is 0 it goes unused, so
    // it does not matter what it holds in other layers.
    const int ground = cells.back().front();
    cells.insert(cells.begin(), kRowsAdded, std::vector<int>(cells.front().size(), 0));
    // Fills row by row from the top left: in a map 100 cells wide, cell 250 is row 2, column 50.
    for (int cell = 0; cell < tiles; ++cell)
      cells[cell / cells.front().size()][cell % cells.front().size()] = ground;
    writeCells(layer, cells);
  }
};

TEST_F(HeavyGround, AsMuchAsAStageCarriesOpens) {
  StagePilot pilot(withStanding(kMostThatAStageCarries));
  // Capturing starts after the launch, so only what opening the stage prints is compared.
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
