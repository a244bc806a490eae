// A stage plays to its win on its map as the map editor saves it when asked to compress the layers, to keep
// the tile set in a file of its own and to turn tiles every way it can; and on its map as a modder changes it
// in the map editor, in the forms that the editor writes.

#include <box2d/box2d.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Assets.h"
#include "game/frontend/StartupScene.h"
#include "game/objects/B2Util.h"
#include "game/services/LocalizeManager.h"
#include "play/StageTables.h"
#include "support/MapEdits.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string mapOf(StageIndex stage) {
  return fmt::format("TMX_{}_{}.tmx", stage.big, stage.small);
}

void winOn(StageIndex stage, const fs::path& assets) {
  const auto walkthrough = std::ranges::find(Walkthrough::all(), stage, &Walkthrough::stage);
  ASSERT_NE(walkthrough, Walkthrough::all().end());
  StagePilot pilot(stage, {.assetFolder = assets});
  walkthrough->play(pilot);
  pilot.awaitWin();
}

void resave(pugi::xml_document& map, const fs::path& folder) {
  turnEveryTile(map);
  saveLayersAs(map, LayerFormat::Zlib);
  moveTileSetOut(map, folder, "sets/Tiles.tsx");
}

class ResavedMap : public testing::TestWithParam<StageIndex> {};

TEST_P(ResavedMap, WalkthroughWinsOnACompressedCopyWithItsTileSetApartAndEveryTileTurned) {
  const StageIndex stage = GetParam();
  const TempFolder folder;
  layOutAssetsWithMap(folder.path(), mapOf(stage),
                      [&](pugi::xml_document& map) { resave(map, folder.path()); });
  ASSERT_FALSE(contentsOf(folder / mapOf(stage)).find(R"(compression="zlib")") == std::string::npos);
  winOn(stage, folder.path());
}

INSTANTIATE_TEST_SUITE_P(Stages, ResavedMap, testing::Values(StageIndex{1, 1}, StageIndex{2, 2}),
                         [](const auto& row) {
                           return fmt::format("Stage{}_{}", row.param.big, row.param.small);
                         });

/// What a modder does to a stage's map in the map editor, which leaves the stage as it was.
struct Edit {
  std::string name;
  StageIndex stage;
  std::function<void(pugi::xml_document&)> apply;
};

/// The tiles whose numbers stand for the bricks of the ground.
const std::vector<int> kBrickTiles{235, 236, 268, 269};

const Edit kEdits[] = {
    {"Stage2_2_LayersInGroups", {2, 2}, putLayersInGroups},
    {"Stage3_2_TypedProperties", {3, 2}, typeProperties},
    {"Stage3_2_TilesFromASecondTileSet",
     {3, 2},
     [](pugi::xml_document& map) { drawFromASecondTileSet(map, kBrickTiles); }},
    {"Stage1_4_BricksFromASecondTileSet",
     {1, 4},
     [](pugi::xml_document& map) { drawFromASecondTileSet(map, kBrickTiles); }},
};

class EditedMap : public testing::TestWithParam<Edit> {};

TEST_P(EditedMap, WalkthroughWins) {
  const Edit& edit = GetParam();
  const TempFolder folder;
  layOutAssetsWithMap(folder.path(), mapOf(edit.stage), edit.apply);
  winOn(edit.stage, folder.path());
}

INSTANTIATE_TEST_SUITE_P(Stages, EditedMap, testing::ValuesIn(kEdits),
                         [](const auto& row) { return row.param.name; });

/// Stage 1-4 with its map changed by `edit`, open.
class EditedStage1_4 : public testing::Test {
 protected:
  void open(const std::function<void(pugi::xml_document&)>& edit) {
    layOutAssetsWithMap(folder_.path(), mapOf({1, 4}), edit);
    pilot_.emplace(StageIndex{1, 4}, PilotOptions{.assetFolder = folder_.path()});
    pilot_->awaitCurtain();
  }

  StagePilot& pilot() { return *pilot_; }
  /// Null if the map has no ground.
  TileLayer* ground() { return pilot_->stage()->getPlatformTiles(); }

 private:
  const TempFolder folder_;
  std::optional<StagePilot> pilot_;
};

TEST_F(EditedStage1_4, TheGroundStandsWhereTheOffsetsOfItsLayerAndGroupDrawIt) {
  open([](pugi::xml_document& map) {
    pugi::xml_node ground = layerOf(map, "Platform");
    ground.append_attribute("offsetx") = 12;
    pugi::xml_node group = map.child("map").insert_child_before("group", ground);
    group.append_attribute("offsety") = 24;
    group.append_move(ground);
  });
  ASSERT_TRUE(ground());
  EXPECT_EQ(ground()->position(), (Vec2{12, -24}));
  int bodies = 0;
  for (int row = 0; row < ground()->rows(); ++row) {
    for (int column = 0; column < ground()->columns(); ++column) {
      const Sprite* tile = ground()->tileAt({column, row});
      b2Body* const* body = tile ? std::any_cast<b2Body*>(&tile->userData) : nullptr;
      if (!body) continue;
      ++bodies;
      const Vec2 centre = ground()->position() + tile->position() + Vec2{12, 12};
      ASSERT_EQ(toPixels((*body)->GetPosition()), centre) << "column " << column << ", row " << row;
    }
  }
  EXPECT_GT(bodies, 100);
}

TEST_F(EditedStage1_4, ABrickIsDrawnTurnedAsItsCellTurnsIt) {
  constexpr std::uint32_t kMirroredLeftToRight = 1U << 31;
  constexpr std::uint32_t kAcrossTheDiagonal = 1U << 29;
  open([&](pugi::xml_document& map) {
    const pugi::xml_node ground = layerOf(map, "Platform");
    std::vector<std::uint32_t> cells = readRawCells(ground);
    for (std::uint32_t& cell : cells) cell |= cell == 268 ? kMirroredLeftToRight | kAcrossTheDiagonal : 0;
    writeRawCells(ground, cells, LayerFormat::Csv);
  });
  const std::vector<GameObject*> bricks = pilot().findAll<GameObject>([](GameObject& object) {
    return object.getType() == ObjectType::MapBrick && object.pictureName() == "Brick.png";
  });
  ASSERT_FALSE(bricks.empty());
  for (const GameObject* brick : bricks) EXPECT_EQ(brick->flip(), Flip::Horizontal | Flip::Diagonal);
}

TEST(EditedMaps, AStageOnTilesOfAnotherSizeIsNotOpenedAndThePlayerIsTold) {
  const TempFolder folder;
  // Drawn on the dense copy of the tile set, whose tiles are twice as large and just as many.
  layOutAssetsWithMap(folder.path(), mapOf({2, 2}), [](pugi::xml_document& map) {
    pugi::xml_node tileSet = map.child("map").child("tileset");
    for (pugi::xml_node element : {map.child("map"), tileSet}) {
      element.attribute("tilewidth") = 48;
      element.attribute("tileheight") = 48;
    }
    tileSet.attribute("margin") = 2;
    tileSet.attribute("spacing") = 4;
    tileSet.child("image").attribute("source") = "2x/Tiles.png";
  });
  StagePilot pilot({.assetFolder = folder.path()});
  StageMap::gotoStage(2, 2);
  pilot.frames();
  EXPECT_TRUE(pilot.scene<StartupScene>());
  EXPECT_TRUE(Pilot::isOnScreen(pilot.label(localized("DAMAGED_FILES"))));
  EXPECT_THAT(assets().takeMissing(), testing::ElementsAre("TMX_2_2.tmx"));
}

}  // namespace
}  // namespace game
