#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/Assets.h"
#include "game/frontend/StartupScene.h"
#include "support/StagePilot.h"
#include "support/TempFolder.h"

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

}  // namespace
}  // namespace game
