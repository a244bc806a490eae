// A stage plays to its win on its map as the map editor saves it when asked to compress the layers, to keep
// the tile set in a file of its own and to turn tiles every way it can.

#include <fmt/format.h>

#include "play/StageTables.h"
#include "support/MapEdits.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

void resave(pugi::xml_document& map, const fs::path& folder) {
  turnEveryTile(map);
  saveLayersAs(map, LayerFormat::Zlib);
  moveTileSetOut(map, folder, "sets/Tiles.tsx");
}

class ResavedMap : public testing::TestWithParam<StageIndex> {};

TEST_P(ResavedMap, WalkthroughWinsOnACompressedCopyWithItsTileSetApartAndEveryTileTurned) {
  const StageIndex stage = GetParam();
  const auto walkthrough = std::ranges::find(Walkthrough::all(), stage, &Walkthrough::stage);
  ASSERT_NE(walkthrough, Walkthrough::all().end());
  const TempFolder folder;
  const std::string file = fmt::format("TMX_{}_{}.tmx", stage.big, stage.small);
  layOutAssetsWithMap(folder.path(), file, [&](pugi::xml_document& map) { resave(map, folder.path()); });
  ASSERT_FALSE(contentsOf(folder / file).find(R"(compression="zlib")") == std::string::npos);
  StagePilot pilot(stage, {.assetFolder = folder.path()});
  walkthrough->play(pilot);
  pilot.awaitWin();
}

INSTANTIATE_TEST_SUITE_P(Stages, ResavedMap, testing::Values(StageIndex{1, 1}, StageIndex{2, 2}),
                         [](const auto& row) {
                           return fmt::format("Stage{}_{}", row.param.big, row.param.small);
                         });

}  // namespace
}  // namespace game
