// Every stage map, saved again in each form the map editor offers, reads back to the very same tiles; and a
// map that is wrong in one of those forms says what is wrong with it.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/TmxFile.h"
#include "support/Driver.h"
#include "support/MapEdits.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::builtAssets;
using engine::Flip;
using engine::TempFolder;
using engine::TmxFile;
using testing::HasSubstr;

// A stored cell keeps its flips in its top bits and its tile number below them, so a fault can set
// a flip with a plain OR, as in kHorizontalBit | 1201.
constexpr std::uint32_t kHorizontalBit = 1U << 31;
constexpr std::uint32_t kVerticalBit = 1U << 30;

/// What `turnEveryTile` does to a cell.
Flip turnOf(std::size_t cell) {
  // The low three bits of the cell's index choose the flips, so eight neighbouring cells run
  // through all eight combinations. Cell 5 is 101 in binary and gives Horizontal | Diagonal; cell
  // 13 gives the same.
  return ((cell & 1) != 0 ? Flip::Horizontal : Flip::None) | ((cell & 2) != 0 ? Flip::Vertical : Flip::None) |
         ((cell & 4) != 0 ? Flip::Diagonal : Flip::None);
}

/// A map saved again by the map editor, in the folder of a copy of the assets.
using Save = std::function<void(pugi::xml_document&, const fs::path& folder)>;

// The format is captured by value, since the returned function runs long after this call has
// ended. The folder goes unused because the layers stay inside the map file.
Save as(LayerFormat format) {
  return [format](pugi::xml_document& map, const fs::path&) { saveLayersAs(map, format); };
}

struct Form {
  // Ends up in the test's name, so it may hold just letters, digits and underscores and must
  // differ from the other forms' names.
  std::string name;
  Save save;
  // Tells the comparison to expect `turnOf` for the filled cells instead of no flip; it has to be
  // set for a form whose save calls `turnEveryTile`.
  bool turnsTiles = false;
};

// A form must change how the map is written and not which tiles it shows, because the test
// compares the result with the built map. A new row here is run on each stage map.
const Form kForms[] = {
    {"Csv", as(LayerFormat::Csv)},
    {"Xml", as(LayerFormat::Xml)},
    {"Base64", as(LayerFormat::Base64)},
    {"Zlib", as(LayerFormat::Zlib)},
    {"Gzip", as(LayerFormat::Gzip)},
    {"TileSetApart",
     [](pugi::xml_document& map, const fs::path& folder) { moveTileSetOut(map, folder, "sets/Tiles.tsx"); }},
    {"PictureSizeOutOfDate",
     [](pugi::xml_document& map, const fs::path&) {
       // Halves the width and adds 100 to the height that the map states, while the picture stays
       // as it is. The test still expects the built columns and rows, so a loader that trusted
       // these attributes would fail: 624 px hold about half of the 48 columns that 1248 px do.
       pugi::xml_node image = map.child("map").child("tileset").child("image");
       image.attribute("width") = image.attribute("width").as_int() / 2;
       image.attribute("height") = image.attribute("height").as_int() + 100;
     }},
    {"TilesTurned", [](pugi::xml_document& map, const fs::path&) { turnEveryTile(map); }, true},
    {"TilesTurnedInGzip",
     [](pugi::xml_document& map, const fs::path&) {
       // The packing comes last, so that the file the loader gets is in gzip form with the flips
       // inside its packed cells.
       turnEveryTile(map);
       saveLayersAs(map, LayerFormat::Gzip);
     },
     true},
    {"InGroups", [](pugi::xml_document& map, const fs::path&) { putLayersInGroups(map); }},
};

// Gives bare file names, without the folder, because the tests join them both to the built assets
// and to a temporary folder.
std::vector<std::string> stageMaps() {
  std::vector<std::string> maps;
  for (const fs::path& file : fs::directory_iterator(builtAssets())) {
    if (file.extension() == ".tmx") maps.push_back(file.filename().string());
  }
  // A directory is listed in no particular order; sorting keeps the order of the tests the same
  // from run to run.
  std::ranges::sort(maps);
  return maps;
}

/// A folder with the built tile set's picture, and `file` saved in it after `save`.
class SavedMap {
 public:
  // `path_` is built from `folder_`, which works because `folder_` is declared first and members
  // are initialized in the order of their declaration.
  SavedMap(std::string_view file, const Save& save) : path_(folder_ / file) {
    // The map names its picture relative to itself, so the picture has to be found in the new
    // folder. It is a link to the built one: a save that wants another picture must write it under
    // another name, since writing to Tiles.png would go through the link into the built assets.
    fs::create_symlink(builtAssets() / "Tiles.png", folder_ / "Tiles.png");
    pugi::xml_document map;
    // A constructor cannot use the ASSERT macros, which return from the function; an exception
    // ends the test and is reported as its failure.
    if (!map.load_file((builtAssets() / file).c_str())) throw std::runtime_error("no map");
    // Runs before the map is written, so it can change the document and also put files of its own
    // beside it.
    save(map, folder_.path());
    if (!map.save_file(path_.c_str())) throw std::runtime_error("cannot save the map");
  }

  const fs::path& path() const { return path_; }
  // Loads the file afresh on each call and expects that to fail. If the map loads after all, the
  // test is marked as failed here, and the text returned is whatever the loader left in it.
  std::string whyNot() const {
    std::string why;
    EXPECT_FALSE(TmxFile::load(path_, &why));
    return why;
  }

 private:
  // Must stay above `path_`, which is made from it.
  TempFolder folder_;
  fs::path path_;
};

// An ASSERT in here leaves this function alone and not the test that called it, so a caller that
// went on afterwards would have to check for a failure itself.
void expectTheSameLayers(const TmxFile& map, const TmxFile& built, bool turnsTiles) {
  // The loop below indexes both lists with one counter, so their lengths have to agree first.
  ASSERT_EQ(map.layers.size(), built.layers.size());
  for (std::size_t i = 0; i < map.layers.size(); ++i) {
    const TmxFile::Layer& layer = map.layers[i];
    EXPECT_EQ(layer.name, built.layers[i].name);
    // The tile numbers are compared without their flips, which the layer gives through `flipAt`. A
    // turned tile must therefore still have the number it has in the built map.
    EXPECT_EQ(layer.gids, built.layers[i].gids) << layer.name;
    // Holds for the grouped form too: its groups must add nothing to where the layers stand.
    EXPECT_EQ(layer.offset, engine::Vec2{}) << layer.name;
    for (std::size_t cell = 0; cell < layer.gids.size(); ++cell) {
      // An empty cell, with number 0, has nothing to turn and is expected unflipped even in the
      // turned forms. For a filled cell 6, binary 110, the turned forms expect Vertical |
      // Diagonal.
      const Flip expected = turnsTiles && layer.gids[cell] != 0 ? turnOf(cell) : Flip::None;
      // Stops at the first wrong cell; a mistake in the flips would otherwise report thousands of
      // cells.
      ASSERT_EQ(layer.flipAt(cell), expected) << layer.name << ", cell " << cell;
    }
  }
}

using MapInForm = std::tuple<std::string, Form>;

class MapForms : public testing::TestWithParam<MapInForm> {};

// The built map, read by the same loader, is the yardstick: the test shows that a form changes
// nothing, not that the built map itself is read correctly.
TEST_P(MapForms, GiveBackTheSameTiles) {
  const auto& [file, form] = GetParam();
  const auto built = TmxFile::load(builtAssets() / file);
  ASSERT_TRUE(built);
  const SavedMap saved(file, form.save);
  std::string whyNot;
  const auto map = TmxFile::load(saved.path(), &whyNot);
  ASSERT_TRUE(map) << whyNot;
  // Must stop the test when it fails, because the lines below take the first tile set without
  // looking.
  ASSERT_EQ(map->tileSets.size(), 1);
  // The answer is relative to the map even when the tile set was moved to sets/Tiles.tsx, from
  // where the picture is one folder up.
  EXPECT_EQ(map->tileSets[0].pictureBeside(file), "Tiles.png");
  EXPECT_EQ(map->tileSets[0].columns, built->tileSets[0].columns);
  EXPECT_EQ(map->tileSets[0].rows, built->tileSets[0].rows);
  EXPECT_EQ(map->tileSets[0].propertiesByGid, built->tileSets[0].propertiesByGid);
  expectTheSameLayers(*map, *built, form.turnsTiles);
}

// Combine pairs each stage map with each form, so one more map in the assets adds ten tests
// without a change here.
INSTANTIATE_TEST_SUITE_P(Stages, MapForms,
                         testing::Combine(testing::ValuesIn(stageMaps()), testing::ValuesIn(kForms)),
                         [](const testing::TestParamInfo<MapInForm>& row) {
                           // GoogleTest refuses a dot in a test's name, so the extension is
                           // dropped: TMX_2_2.tmx in the form Csv becomes TMX_2_2_Csv.
                           return fs::path(std::get<0>(row.param)).stem().string() + "_" +
                                  std::get<1>(row.param).name;
                         });

// The faults below are made in stage 2-2's map, of 100 × 20 cells on a tile set of 1,200 tiles.
constexpr std::string_view kMap = "TMX_2_2.tmx";

/// Changes the cells of the ground as they are saved, and saves it in `format`.
Save withGround(LayerFormat format, const std::function<void(std::vector<std::uint32_t>&)>& change) {
  // Captures by value, so that the function given as `change`, often a temporary, lives on in the
  // Save. Cells run row by row: in a map of 100 columns, index 205 is column 5, row 2, and index
  // 1999 is column 99, row 19.
  return [=](pugi::xml_document& map, const fs::path&) {
    const pugi::xml_node ground = layerOf(map, "Platform");
    std::vector<std::uint32_t> cells = readRawCells(ground);
    // May set flip bits or alter the number of cells; the result is written without a check, while
    // the map goes on stating its old size.
    change(cells);
    writeRawCells(ground, cells, format);
  };
}

/// Changes the text of the ground's data once it has been saved in `format`.
Save withGroundText(LayerFormat format, const std::function<void(std::string&)>& change) {
  // The fault is made in the encoded text. To cut gzip short, the text keeps a multiple of four
  // characters, 504 of 1,000 for example, so the base64 is still whole and it is the gzip data
  // that ends early. In the same way "AA" is valid base64, and the damage shows up in the
  // inflating.
  return [=](pugi::xml_document& map, const fs::path&) {
    const pugi::xml_node ground = layerOf(map, "Platform");
    // Written in the wanted format first, because the change counts on that format's characters
    // and the stage map may be stored in another.
    writeRawCells(ground, readRawCells(ground), format);
    std::string text = ground.child_value("data");
    change(text);
    ground.child("data").text() = text.c_str();
  };
}

/// A tile of the ground.
constexpr std::uint32_t kGround = 50;

/// The map made `columns` × `rows` cells, with a layer for each count of `tiles`: so many of its cells hold a
/// tile, column by column from the right, each from the bottom up. Packed with zlib, as a small file of a
/// large map is.
Save withLayers(int columns, int rows, const std::vector<int>& tiles) {
  // A count must not exceed `columns` × `rows`, or the column computed below would run off the
  // left side. A count of 0 gives a layer of empty cells, which still counts towards the cells and
  // the layers.
  return [=](pugi::xml_document& map, const fs::path&) {
    pugi::xml_node root = map.child("map");
    // Removes one layer at a time until none is left directly under the map, so that the counts
    // asked for are the map's whole content.
    while (root.remove_child("layer")) {
    }
    root.attribute("width") = columns;
    root.attribute("height") = rows;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      pugi::xml_node layer = root.append_child("layer");
      layer.append_attribute("name") = fmt::format("Layer {}", i + 1).c_str();
      // The cast comes before the product, so the multiplication is done in the wider type.
      std::vector<std::uint32_t> cells(static_cast<std::size_t>(columns) * rows);
      for (int tile = 0; tile < tiles[i]; ++tile) {
        // `tile % rows` climbs from the bottom row and `tile / rows` steps left after each full
        // column. With 300 × 50 cells, tile 0 lands at column 299, row 49, tile 1 at column 299,
        // row 48, and tile 50 at column 298, row 49.
        cells[static_cast<std::size_t>(rows - 1 - tile % rows) * columns + columns - 1 - tile / rows] =
            kGround;
      }
      writeRawCells(layer, cells, LayerFormat::Zlib);
    }
  };
}

/// The map with `count` copies of its tile set, each from one tile further on.
Save withTileSets(int count) {
  return [count](pugi::xml_document& map, const fs::path&) {
    pugi::xml_node root = map.child("map");
    pugi::xml_node last = root.child("tileset");
    // Starts at 1 because the original is one of the `count`: 33 means 32 copies.
    for (int copy = 1; copy < count; ++copy) {
      // Each copy goes behind the one before it, so the tile sets stand in the file in the order
      // of their first numbers: 1, 2, 3 and so on.
      last = root.insert_copy_after(last, last);
      last.attribute("firstgid") = 1 + copy;
    }
  };
}

/// A file of 3 GB that takes no room, in the map's folder or at `file` from it.
/// Of 3 GB, beginning with `head`.
fs::path hugeFile(const fs::path& file, std::string_view head = "") {
  // The stream is a temporary that closes at the end of this statement, so `head` is on disk
  // before the file is stretched.
  std::ofstream(file, std::ios::binary) << head;
  // Growing a file this way leaves a hole that reads as zeros. The shift is made in a 64-bit type
  // because 3,221,225,472 does not fit in an int.
  fs::resize_file(file, std::uintmax_t{3} << 30);
  return file;
}

/// The tile set's picture, or its own file, is a huge file; `up` reaches it from a folder below the map's.
Save withHugePicture(bool up) {
  return [up](pugi::xml_document& map, const fs::path& folder) {
    if (!up) {
      // The picture is named by its full path, which differs from run to run; the expected message
      // therefore starts at the file's name.
      map.child("map").child("tileset").child("image").attribute("source") =
          hugeFile(folder / "Huge.png").c_str();
      return;
    }
    moveTileSetOut(map, folder, "sets/Tiles.tsx");
    pugi::xml_document set;
    set.load_file((folder / "sets/Tiles.tsx").c_str());
    // Relative to the tile set's file in sets/, so it leads to the Huge.png beside the map. The
    // message is expected to name it as the map would, without the "../".
    set.child("tileset").child("image").attribute("source") = "../Huge.png";
    set.save_file((folder / "sets/Tiles.tsx").c_str());
    hugeFile(folder / "Huge.png");
  };
}

struct Fault {
  std::string name;
  Save save;
  // A part of the message that must appear in it word for word; what varies, such as a temporary
  // path, is left out.
  std::string why;
};

// The numbers sit just past a limit. On the 46 × 21 map, 966 + 966 + 117 makes 2,049 tiles. At the
// far side a layer shows 32 × 21 + 11 = 683 tiles from row 20, and three layers 2,049; from row 19
// it would be 682 and 2,046, still allowed, and a screen further left covers fewer of the full
// columns. So column 254, row 20 is the first screen over the limit.
const Fault kFaults[] = {
    {"ACellShort", withGround(LayerFormat::Csv, [](auto& cells) { cells.pop_back(); }),
     R"(layer "Platform" has 1,999 cells for a 100 × 20 map)"},
    {"ACellOverInZlib", withGround(LayerFormat::Zlib, [](auto& cells) { cells.push_back(0); }),
     R"(layer "Platform" has 2,001 cells for a 100 × 20 map)"},
    {"FarTooManyCellsInGzip",
     withGround(LayerFormat::Gzip, [](auto& cells) { cells.resize(cells.size() * 50); }),
     R"(layer "Platform" inflates to more cells than a 100 × 20 map holds)"},
    {"AWordInCsv", withGroundText(LayerFormat::Csv, [](std::string& text) { text.replace(1, 1, "x"); }),
     R"(layer "Platform" has "x" for cell 1, where a tile number belongs)"},
    {"AStrayCharacterInBase64",
     withGroundText(LayerFormat::Base64, [](std::string& text) { text.replace(10, 1, "!"); }),
     R"(layer "Platform" has "!" at character 11 of its base64 data)"},
    {"ZlibDamaged", withGroundText(LayerFormat::Zlib, [](std::string& text) { text.replace(4, 2, "AA"); }),
     R"(layer "Platform"'s zlib data is damaged: incorrect header check)"},
    {"GzipCutShort",
     withGroundText(LayerFormat::Gzip, [](std::string& text) { text.resize(4 + text.size() / 2 / 4 * 4); }),
     R"(layer "Platform"'s gzip data stops short)"},
    {"Zstd",
     [](pugi::xml_document& map, const fs::path&) {
       // Gives the data a compression attribute, which the next line then renames. The bytes stay
       // zlib, so the refusal has to come from the name.
       saveLayersAs(map, LayerFormat::Zlib);
       layerOf(map, "Platform").child("data").attribute("compression") = "zstd";
     },
     R"(layer "Platform" is compressed with zstd, which the game does not read: save it with zlib or gzip)"},
    {"AnEmptyCellFlipped", withGround(LayerFormat::Csv, [](auto& cells) { cells[0] = kVerticalBit; }),
     R"(layer "Platform" flips the empty cell at column 0, row 0)"},
    {"AnUnknownTileFlipped",
     withGround(LayerFormat::Gzip, [](auto& cells) { cells[205] = kHorizontalBit | 1201; }),
     R"(layer "Platform" flips tile 1,201 at column 5, row 2, which the tile set (1 to 1,200) does not have)"},
    {"AHexagonalTurn", withGround(LayerFormat::Base64, [](auto& cells) { cells[1999] = (1U << 28) | 1; }),
     R"(layer "Platform" turns its tile at column 99, row 19 by a hexagonal rotation, which a map of squares cannot show)"},
    {"TileSetMissing",
     [](pugi::xml_document& map, const fs::path& folder) {
       moveTileSetOut(map, folder, "Tiles.tsx");
       // The map keeps its reference to the file just written and removed.
       fs::remove(folder / "Tiles.tsx");
     },
     R"(tile set "Tiles.tsx" is missing)"},
    {"TileSetBroken",
     [](pugi::xml_document& map, const fs::path& folder) {
       moveTileSetOut(map, folder, "sets/Tiles.tsx");
       // Cuts the XML off in its second line. The expected text ends after the line number,
       // leaving the parser's own wording open.
       fs::resize_file(folder / "sets/Tiles.tsx", 100);
     },
     R"(tile set "sets/Tiles.tsx" is not well-formed XML at line 2: )"},
    {"FarTooLargeForItsFewBytes",
     [](pugi::xml_document& map, const fs::path&) {
       // 16384 × 16384 is 268,435,456 cells, while the layers still hold 2,000 each. The loader
       // has to refuse on the stated size: at 4 bytes a cell, one layer would take 1 GiB, far over
       // the memory that the test allows.
       map.child("map").attribute("width") = 16384;
       map.child("map").attribute("height") = 16384;
     },
     R"(the layers of a 16384 × 16384 map hold more than the 2,097,152 cells that the game reads)"},
    // What a map may cost: its cells over all its layers, its layers, its tiles, and those on one screen,
    // which on the widest shows 46 × 21 cells, counting those cut by its edges.
    {"MoreCellsInAllLayersThanTheGameReads", withLayers(2048, 512, {0, 0, 0}),
     R"(the layers of a 2048 × 512 map hold more than the 2,097,152 cells that the game reads)"},
    {"MoreLayersThanTheGameDraws", withLayers(100, 20, std::vector<int>(33, 10)),
     R"(the map has more than the 32 layers that the game draws)"},
    {"MoreTileSetsThanTheGameReads", withTileSets(33),
     R"(the map has more than the 32 tile sets that the game reads)"},
    {"MoreTilesThanTheGameReads", withLayers(256, 257, {256 * 256 + 1}),
     R"(the layers of a 256 × 257 map hold 65,537 tiles, more than the 65,536 that the game reads)"},
    {"MoreTilesOnAScreenThanTheGameDraws", withLayers(46, 21, {966, 966, 117}),
     R"(the layers hold 2,049 tiles on the screen from column 0, row 0, more than the 2,048 that the game draws in a frame)"},
    // 32 columns full at the right, and the bottom 20 cells of the next: the screen from row 20 has 11 more.
    {"MoreTilesOnAScreenAtTheFarSide", withLayers(300, 50, std::vector<int>(3, 32 * 50 + 20)),
     R"(the layers hold 2,049 tiles on the screen from column 254, row 20, more than the 2,048 that the game draws in a frame)"},
    {"TileSetHuge",
     [](pugi::xml_document& map, const fs::path& folder) {
       // Moving the tile set out first gives the map's element a `source`, which the next line
       // points at the huge file.
       moveTileSetOut(map, folder, "Tiles.tsx");
       map.child("map").child("tileset").attribute("source") = hugeFile(folder / "Huge.tsx").c_str();
     },
     R"(Huge.tsx" takes 3,221,225,472 bytes, more than the 33,554,432 that the game reads)"},
    {"PictureHuge", withHugePicture(false), R"(Huge.png" of tile set "Tiles": not a PNG file)"},
    {"PictureHugeAFolderUp", withHugePicture(true),
     R"(the picture "Huge.png" of tile set "Tiles": not a PNG file)"},
    // The head of the tile set's own picture, and then gigabytes of nothing.
    {"PictureHugeBehindAWholeHead",
     [](pugi::xml_document& map, const fs::path& folder) {
       // A PNG begins with 8 bytes of signature and a 25-byte header chunk, so 33 bytes state a
       // valid size in pixels and nothing more. It is then the file's length that has to give it
       // away.
       const std::string head = engine::contentsOf(builtAssets() / "Tiles.png").substr(0, 33);
       map.child("map").child("tileset").child("image").attribute("source") =
           hugeFile(folder / "Huge.png", head).c_str();
     },
     R"(Huge.png" of tile set "Tiles": 3221225472 bytes, more than a picture of 1248 × 650 px takes)"},
    {"PictureMissing",
     [](pugi::xml_document& map, const fs::path&) {
       map.child("map").child("tileset").child("image").attribute("source") = "Lost.png";
     },
     R"(the picture "Lost.png" of tile set "Tiles" is missing)"},
    {"PictureCutShort",
     [](pugi::xml_document& map, const fs::path& folder) {
       // 100 bytes reach past the 33-byte head, so the picture's size can be read but its data
       // ends too soon.
       std::ofstream(folder / "Cut.png", std::ios::binary)
           << engine::contentsOf(builtAssets() / "Tiles.png").substr(0, 100);
       map.child("map").child("tileset").child("image").attribute("source") = "Cut.png";
     },
     R"(the picture "Cut.png" of tile set "Tiles": cut short)"},
    {"TilesOfAnotherSize",
     [](pugi::xml_document& map, const fs::path&) {
       pugi::xml_node tileSet = map.child("map").child("tileset");
       tileSet.attribute("tilewidth") = 48;
       tileSet.attribute("tileheight") = 48;
     },
     R"(tile set "Tiles" has tiles of 48 × 48, where the map's are 24 × 24: the game reads only tiles of the map's size)"},
    {"ATileThatNoTileSetHas",
     [](pugi::xml_document& map, const fs::path& folder) {
       drawFromASecondTileSet(map, {});
       // The Save is made and run on the spot. The two sets end at 2,400, so 2401 is the first
       // number that neither has.
       withGround(LayerFormat::Csv, [](auto& cells) { cells[0] = 2401; })(map, folder);
     },
     R"(layer "Platform" has tile 2,401 at column 0, row 0, which none of the tile sets (1 to 1,200; 1,201 to 2,400) has)"},
    {"ABoolThatIsNeither",
     [](pugi::xml_document& map, const fs::path&) {
       pugi::xml_node tile = map.child("map").child("tileset").append_child("tile");
       // Ids count from 0 within the tile set, and the message uses this id, not the number 8 that
       // the tile has in a layer.
       tile.append_attribute("id") = 7;
       pugi::xml_node property = tile.append_child("properties").append_child("property");
       property.append_attribute("name") = "ignore";
       property.append_attribute("type") = "bool";
       property.append_attribute("value") = "yes";
     },
     R"(tile set "Tiles" has "yes" for the bool "ignore" of its tile 7, where true or false belongs)"},
    {"AnOffsetThatIsNoNumber",
     [](pugi::xml_document& map, const fs::path&) {
       putLayersInGroups(map);
       // Starts with a valid number, so a reader that stopped at the first odd character would
       // take it for 24.
       map.child("map").child("group").attribute("offsetx") = "24px";
     },
     R"(group "All" has "24px" for its offsetx, where a number from -32,768 to 32,768 belongs)"},
};

class MapFaults : public testing::TestWithParam<Fault> {};

/// How much more memory `work` takes at its peak than the test holds now, in bytes. It runs in a process of
/// its own, whose peak is its own.
long memoryTakenBy(const std::function<void()>& work) {
  long pages = 0;
  long resident = 0;
  // The first two numbers of statm are the total and the resident size, both in pages.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  const pid_t child = fork();
  if (child == 0) {
    work();
    // Ends the child without running the parent's destructors and exit handlers a second time or
    // flushing its copied output buffers.
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this one child; the total over all children would carry over the peak
  // of an earlier test.
  wait4(child, &status, 0, &usage);
  EXPECT_TRUE(WIFEXITED(status));
  // Linux gives ru_maxrss in KiB and statm in pages, so both are turned into bytes before the
  // subtraction.
  return usage.ru_maxrss * 1024 - resident * sysconf(_SC_PAGESIZE);
}

TEST_P(MapFaults, SayWhatIsWrong) {
  const Fault& fault = GetParam();
  const SavedMap saved(kMap, fault.save);
  // Nor does it take much to find out, however large the map says it is, or the file that it names.
  EXPECT_LT(memoryTakenBy([&] { TmxFile::load(saved.path()); }), 128L << 20);
  // Loads once more in the test's own process, as the child's message cannot come back. It follows
  // the measurement, so that memory left over from this load does not raise the baseline.
  EXPECT_THAT(saved.whyNot(), HasSubstr(fault.why));
}

INSTANTIATE_TEST_SUITE_P(Stage2_2, MapFaults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& row) { return row.param.name; });

// Small maps written by hand in the forms that the map editor writes, on the built tile set's picture.

constexpr std::string_view kTileSet = R"(
 <tileset firstgid="{}" name="{}" tilewidth="24" tileheight="24" spacing="2" margin="1" tilecount="1200" columns="48">
  <image source="Tiles.png" width="1248" height="650"/>
  {}
 </tileset>)";

/// A layer of 2 × 1 cells.
std::string layer(std::string_view name, std::string_view cells, std::string_view attributes = "") {
  return fmt::format(R"(<layer name="{}" width="2" height="1" {}><data encoding="csv">{}</data></layer>)",
                     name, attributes, cells);
}

// Returns null when the map does not load, so a caller has to ASSERT the result before using it.
// EXPECT is used inside because ASSERT cannot stand in a function that returns a value.
std::shared_ptr<const TmxFile> handWritten(std::string_view tileSets, std::string_view layers) {
  const TempFolder folder;
  fs::create_symlink(builtAssets() / "Tiles.png", folder / "Tiles.png");
  const auto file = folder.write("map.tmx", fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="2" height="1" tilewidth="24" tileheight="24">{}{}</map>)",
                                                        tileSets, layers));
  std::string whyNot;
  auto map = TmxFile::load(file, &whyNot);
  EXPECT_TRUE(map) << whyNot;
  return map;
}

TEST(HandWrittenMap, TakesTheLayersOutOfNestedGroupsInTheirOrderWithTheOffsetsAddedUp) {
  // Offsets add up from the outermost group to the layer: Platform gets 10 + 2 + 0.5 = 12.5 across
  // and -4.5 + 0 + 2 = -2.5 down. Front comes after the groups have closed and gets none of it.
  // The object group and the empty group give no layers.
  const auto map =
      handWritten(fmt::format(kTileSet, 1, "Tiles", ""),
                  layer("Back", "1,0") +
                      R"(<group name="Outer" offsetx="10" offsety="-4.5"><objectgroup name="Things"/>)" +
                      layer("Middle", "0,2", R"(offsety="1")") + R"(<group name="Inner" offsetx="2">)" +
                      layer("Platform", "3,3", R"(offsetx="0.5" offsety="2")") + "</group></group><group/>" +
                      layer("Front", "4,0"));
  ASSERT_TRUE(map);
  std::vector<std::tuple<std::string, std::vector<int>, engine::Vec2>> layers;
  for (const TmxFile::Layer& read : map->layers) layers.emplace_back(read.name, read.gids, read.offset);
  EXPECT_THAT(layers,
              testing::ElementsAre(std::tuple{"Back", std::vector{1, 0}, engine::Vec2{}},
                                   std::tuple{"Middle", std::vector{0, 2}, engine::Vec2{10, -3.5f}},
                                   std::tuple{"Platform", std::vector{3, 3}, engine::Vec2{12.5f, -2.5f}},
                                   std::tuple{"Front", std::vector{4, 0}, engine::Vec2{}}));
}

TEST(HandWrittenMap, ReadsEachTileFromTheTileSetThatHoldsIt) {
  // The set with the higher numbers is written first, yet the loaded list is expected in the order
  // of the first numbers.
  const auto map = handWritten(fmt::format(kTileSet, 1201, "Second", R"(<tile id="0"><properties>
    <property name="ignore" type="bool" value="true"/></properties></tile>)") +
                                   fmt::format(kTileSet, 1, "First", ""),
                               layer("Platform", "1201,1200"));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->tileSets.size(), 2);
  EXPECT_EQ(map->tileSets[0].name, "First");
  EXPECT_EQ(map->tileSetOf(1200), 0);
  EXPECT_EQ(map->tileSetOf(1201), 1);
  EXPECT_EQ(map->tileSetOf(2401), -1);
  // Both numbers stand for the first tile of their set, and the sets share a picture and a layout,
  // so the rectangles agree.
  EXPECT_EQ(map->tileSets[1].rectOf(1201), map->tileSets[0].rectOf(1));
  ASSERT_TRUE(map->property(1201, "ignore"));
  EXPECT_TRUE(map->property(1201, "ignore")->isSet());
  EXPECT_FALSE(map->property(1, "ignore"));
}

struct Typed {
  std::string property;
  std::string value;
  TmxFile::Property::Type type;
  bool isSet;
};

TEST(HandWrittenMap, ReadsPropertiesOfEveryTypeAsTheMapEditorWritesThem) {
  using Type = TmxFile::Property::Type;
  // A bool is set when true, a number when it is 1, and text when it reads "1"; text "true" is not
  // set. A property without a type, and one of type color, are read as text.
  const Typed kTyped[] = {
      {R"(type="bool" value="true")", "true", Type::Bool, true},
      {R"(type="bool" value="false")", "false", Type::Bool, false},
      {R"(type="int" value="1")", "1", Type::Int, true},
      {R"(type="int" value="-3")", "-3", Type::Int, false},
      {R"(type="float" value="1.0")", "1.0", Type::Float, true},
      {R"(type="float" value="0.5")", "0.5", Type::Float, false},
      {R"(value="1")", "1", Type::Text, true},
      {R"(value="true")", "true", Type::Text, false},
      {R"(type="color" value="#ff102030")", "#ff102030", Type::Text, false},
  };
  for (const Typed& typed : kTyped) {
    SCOPED_TRACE(typed.property);
    const auto map = handWritten(fmt::format(kTileSet, 1, "Tiles",
                                             fmt::format(R"(<tile id="4"><properties>
    <property name="ignore" {}/></properties></tile>)",
                                                         typed.property)),
                                 layer("Platform", "5,0"));
    ASSERT_TRUE(map);
    // The tile's id is 4 and the set starts at 1, so its number in a layer is 5.
    const TmxFile::Property* ignore = map->property(5, "ignore");
    ASSERT_TRUE(ignore);
    EXPECT_EQ(ignore->type, typed.type);
    EXPECT_EQ(ignore->value, typed.value);
    EXPECT_EQ(ignore->isSet(), typed.isSet);
  }
}

TEST(HandWrittenMap, ReadsTextOfManyLinesFromWithinItsProperty) {
  const auto map = handWritten(fmt::format(kTileSet, 1, "Tiles", R"(<tile id="0"><properties>
    <property name="note">one
two</property></properties></tile>)"),
                               layer("Platform", "1,0"));
  ASSERT_TRUE(map);
  ASSERT_TRUE(map->property(1, "note"));
  EXPECT_EQ(map->property(1, "note")->value, "one\ntwo");
}

struct Bound {
  std::string name;
  Save save;
};

// The same limits as in the faults, met exactly: 2048 × 512 × 2 = 2,097,152 cells, 32 layers, 32
// tile sets, 256 × 256 = 65,536 tiles, and 966 + 966 + 116 = 2,048 tiles on a screen. When a limit
// changes, both tables have to follow.
const Bound kBounds[] = {
    {"Cells", withLayers(2048, 512, {0, 0})},
    {"Layers", withLayers(100, 20, std::vector<int>(32, 10))},
    {"TileSets", withTileSets(32)},
    {"Tiles", withLayers(256, 256, {256 * 256})},
    {"TilesOnAScreen", withLayers(46, 21, {966, 966, 116})},
};

class MapAtABound : public testing::TestWithParam<Bound> {};

TEST_P(MapAtABound, Loads) {
  std::string whyNot;
  // The SavedMap is a temporary that lives to the end of the full expression, so its file is still
  // there while it is loaded.
  EXPECT_TRUE(TmxFile::load(SavedMap(kMap, GetParam().save).path(), &whyNot)) << whyNot;
}

INSTANTIATE_TEST_SUITE_P(Stage2_2, MapAtABound, testing::ValuesIn(kBounds),
                         [](const testing::TestParamInfo<Bound>& row) { return row.param.name; });

}  // namespace
}  // namespace game
