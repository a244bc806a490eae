// A map that a modder has opened, changed and saved still gives a stage that opens and plays, though perhaps
// badly and perhaps not to the end. Each row changes one stage's map in a copy of the assets, follows the
// walkthrough for as long as it gets on, and lets the monkey loose for a few seconds.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "monkey/Monkey.h"
#include "support/MapEdits.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kSecond = Driver::kFramesPerSecond;
constexpr int kWalkthroughFrames = 40 * kSecond;
constexpr int kMonkeyFrames = 4 * kSecond;
constexpr std::string_view kGround = "Platform";

/// Leaves `size` × `size` tiles of every layer, from the map's bottom-left corner.
void keepBottomLeftCorner(pugi::xml_document& map, int size) {
  const pugi::xml_node root = map.child("map");
  for (const pugi::xml_node layer : root.children("layer")) {
    Cells cells = readCells(layer);
    cells.erase(cells.begin(), cells.end() - std::min<std::ptrdiff_t>(size, std::ssize(cells)));
    for (std::vector<int>& row : cells) row.resize(size);
    writeCells(layer, cells);
  }
  root.attribute("width") = size;
  root.attribute("height") = size;
}

/// What a careless modder does to a map.
struct Alteration {
  std::string name;
  std::function<void(pugi::xml_document&, Dice&)> apply;
};

const Alteration kAlterations[] = {
    {"GroundEmptied",
     [](pugi::xml_document& map, Dice&) {
       changeCells(map, kGround, [](Cells& cells) {
         for (std::vector<int>& row : cells) std::ranges::fill(row, 0);
       });
     }},
    {"GroundRenamed",
     [](pugi::xml_document& map, Dice&) { layerOf(map, kGround).attribute("name") = "Platform 2"; }},
    {"GroundRaisedARow",
     [](pugi::xml_document& map, Dice&) {
       changeCells(map, kGround, [](Cells& cells) {
         cells.erase(cells.begin());
         cells.emplace_back(cells.front().size(), 0);
       });
     }},
    {"GroundLoweredARow",
     [](pugi::xml_document& map, Dice&) {
       changeCells(map, kGround, [](Cells& cells) {
         cells.pop_back();
         cells.emplace(cells.begin(), cells.front().size(), 0);
       });
     }},
    {"TilesTakenAway",
     [](pugi::xml_document& map, Dice& dice) {
       changeCells(map, kGround, [&](Cells& cells) {
         for (std::vector<int>& row : cells) {
           for (int& gid : row) gid = dice.oneIn(4) ? 0 : gid;
         }
       });
     }},
    {"WeedsPulled",
     [](pugi::xml_document& map, Dice&) {
       // The tiles that nothing stands on, such as grass, go from the ground.
       std::set<int> weeds;
       const pugi::xml_node tileSet = map.child("map").child("tileset");
       for (const pugi::xml_node tile : tileSet.children("tile")) {
         const pugi::xml_node ignore =
             tile.child("properties").find_child_by_attribute("property", "name", "ignore");
         if (ignore.attribute("value").as_string() == std::string_view("1")) {
           weeds.insert(tileSet.attribute("firstgid").as_int() + tile.attribute("id").as_int());
         }
       }
       changeCells(map, kGround, [&](Cells& cells) {
         for (std::vector<int>& row : cells) {
           for (int& gid : row) gid = weeds.contains(gid) ? 0 : gid;
         }
       });
     }},
    {"OnlyTheGroundLeft",
     [](pugi::xml_document& map, Dice&) {
       pugi::xml_node root = map.child("map");
       for (pugi::xml_node layer = root.child("layer"), next; layer; layer = next) {
         next = layer.next_sibling("layer");
         if (layer != layerOf(map, kGround)) root.remove_child(layer);
       }
     }},
    {"PropertiesGone",
     [](pugi::xml_document& map, Dice&) {
       pugi::xml_node tileSet = map.child("map").child("tileset");
       while (tileSet.remove_child("tile")) {
       }
     }},
    {"Shrunk",
     [](pugi::xml_document& map, Dice&) {
       // Two thirds of the width, and the top quarter of the sky cut off.
       const pugi::xml_node root = map.child("map");
       for (const pugi::xml_node layer : root.children("layer")) {
         Cells cells = readCells(layer);
         cells.erase(cells.begin(), cells.begin() + std::ssize(cells) / 4);
         for (std::vector<int>& row : cells) row.resize(row.size() * 2 / 3);
         writeCells(layer, cells);
         root.attribute("width") = cells.front().size();
         root.attribute("height") = cells.size();
       }
     }},
    {"GroundMovedInAGroup",
     [](pugi::xml_document& map, Dice&) {
       // Half a tile to the right and a third of one up, off the grid that the stage's props stand on.
       const pugi::xml_node ground = layerOf(map, kGround);
       pugi::xml_node group = map.child("map").insert_child_before("group", ground);
       group.append_attribute("offsetx") = 12;
       group.append_attribute("offsety") = -8;
       group.append_move(ground);
     }},
    {"PropertiesTyped", [](pugi::xml_document& map, Dice&) { typeProperties(map); }},
    {"OneTile", [](pugi::xml_document& map, Dice&) { keepBottomLeftCorner(map, 1); }},
    {"ThreeByThree", [](pugi::xml_document& map, Dice&) { keepBottomLeftCorner(map, 3); }},
};

std::string mapOf(StageIndex stage) {
  return fmt::format("TMX_{}_{}.tmx", stage.big, stage.small);
}

struct Row {
  Walkthrough walkthrough;
  Alteration alteration;
  unsigned seed;
};

std::vector<Row> rows() {
  std::vector<Row> all;
  for (const Walkthrough& walkthrough : Walkthrough::all()) {
    if (!fs::exists(builtAssets() / mapOf(walkthrough.stage))) continue;
    for (const Alteration& alteration : kAlterations) {
      all.push_back({walkthrough, alteration, static_cast<unsigned>(all.size() + 1)});
    }
  }
  return all;
}

class AlteredMap : public testing::TestWithParam<Row> {};

TEST_P(AlteredMap, PlaysWithoutACrash) {
  const Row& row = GetParam();
  Dice dice(row.seed);
  const TempFolder folder;
  layOutAssetsWithMap(folder.path(), mapOf(row.walkthrough.stage),
                      [&](pugi::xml_document& map) { row.alteration.apply(map, dice); });
  StagePilot pilot(row.walkthrough.stage, {.assetFolder = folder.path()});
  Monkey monkey(pilot, dice);
  // The walkthrough goes as far as the changed map lets it, which is how the later gags get their turn.
  const auto playOn = [&] {
    try {
      row.walkthrough.play(pilot);
    } catch (const Failure&) {
    }
  };
  monkey.follow(playOn, kWalkthroughFrames);
  for (int left = kMonkeyFrames; left > 0 && !director().hasEnded(); --left) monkey.act();
  // The pilot has seen the stage open, and sees to leaks when it goes; the sanitizers see to the rest.
}

INSTANTIATE_TEST_SUITE_P(Stages, AlteredMap, testing::ValuesIn(rows()), [](const auto& info) {
  return info.param.walkthrough.name() + "_" + info.param.alteration.name;
});

}  // namespace
}  // namespace game
