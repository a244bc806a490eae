#include "engine/storage/TmxFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/storage/Png.h"
#include "engine/storage/ReadFile.h"
#include "engine/storage/Unpack.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNumber = 1 << 15;  // The product of two of these still fits an int.

// What a map may cost. The largest stage has 24,800 cells in its layers, 6 layers, 3,100 tiles, and 1,645 of
// them on its busiest screen.

/// All the layers of a map together, which take some 50 ms to read: a map declared far larger would, with its
/// layers packed small, take gigabytes and seconds.
constexpr std::size_t kMostCells = 1 << 21;
/// Every frame goes through each layer for the cells that the screen shows, empty or not.
constexpr std::size_t kMostLayers = 32;
/// Each is read, from its own file too, and its picture becomes a texture: a tile set a layer is plenty.
constexpr std::size_t kMostTileSets = kMostLayers;
/// Any tile may become a sprite of its own, and one of the ground a body too: some 2.5 kB and 10 µs each.
constexpr std::size_t kMostTiles = 1 << 16;
/// Every frame draws each tile on the screen, which without a graphics card takes about a microsecond.
constexpr std::size_t kMostTilesOnAScreen = 2048;
/// A map's file or a tile set's, in bytes. A map at the bound of cells takes some 5 MB as CSV and 25 MB in
/// XML; a larger file is refused before it is read.
constexpr std::uintmax_t kMostBytes = 1 << 25;
/// The widest screen that shows a map, in points, at the game's height.
constexpr Size kLargestScreen{Director::kMaxVisibleWidth, 480};

// The top bits of a cell as the map editor saves it; the rest is the tile.
constexpr std::uint32_t kFlippedHorizontally = 1U << 31;
constexpr std::uint32_t kFlippedVertically = 1U << 30;
constexpr std::uint32_t kFlippedDiagonally = 1U << 29;
constexpr std::uint32_t kTurnedHexagonally = 1U << 28;
constexpr std::uint32_t kTileBits = kTurnedHexagonally - 1;

constexpr std::size_t kBytesACell = 4;

/// What is wrong with a map, from wherever it is found down to `TmxFile::load`.
struct Refusal {
  std::string why;
};

template <class... Parts>
[[noreturn]] void refuse(const Parts&... parts) {
  std::ostringstream why;
  (why << ... << parts);
  throw Refusal{why.str()};
}

/// 1234567 as "1,234,567", as a person writes it.
std::string grouped(std::uint64_t number) {
  std::string digits = std::to_string(number);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

/// A number that the file may leave out, such as a margin; one out of range refuses the map.
int number(pugi::xml_node element, const char* name, std::string_view owner, int least = 0) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute && least == 0) return 0;
  const std::string_view text = attribute.value();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!attribute || error != std::errc() || end != text.data() + text.size() || value < least ||
      value > kMaxNumber) {
    refuse(owner, " has ", attribute ? inQuotes(text) : "nothing", " for its ", name,
           ", where a number from ", least, " to ", grouped(kMaxNumber), " belongs");
  }
  return value;
}

std::ptrdiff_t lineAt(std::string_view text, std::ptrdiff_t offset) {
  return 1 + std::count(text.begin(), text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text)),
                        '\n');
}

/// `what` names the file in what is said of it.
pugi::xml_node parse(pugi::xml_document& document, const fs::path& file, std::string_view what,
                     const char* root) {
  std::error_code error;
  if (const std::uintmax_t bytes = file_size(file, error); !error && bytes > kMostBytes) {
    refuse(what, " takes ", grouped(bytes), " bytes, more than the ", grouped(kMostBytes),
           " that the game reads");
  }
  std::string whyNot;
  const std::optional<std::string> read = readFile(file, &whyNot);
  if (!read) refuse(what, whyNot == kNoSuchFile ? " is missing" : " " + whyNot);
  const std::string& text = *read;
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    refuse(what, " is not well-formed XML at line ", lineAt(text, parsed.offset), ": ", parsed.description());
  }
  const pugi::xml_node found = document.child(root);
  if (!found) refuse(what, " has no <", root, "> element");
  return found;
}

template <class Number>
bool isNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

/// The map editor marks the type of every property but text, and checks the value that goes with it.
TmxFile::Property propertyOf(pugi::xml_node element, int id, std::string_view owner) {
  using Type = TmxFile::Property::Type;
  const std::string_view type = element.attribute("type").value();
  const pugi::xml_attribute value = element.attribute("value");
  // Text of more than one line is the element's own, not a value.
  TmxFile::Property property{Type::Text, value ? value.value() : element.child_value()};
  const std::string_view text = property.value;
  const auto wrong = [&](std::string_view belongs) {
    refuse(owner, " has ", inQuotes(text), " for the ", type, " ",
           inQuotes(element.attribute("name").value()), " of its tile ", id, ", where ", belongs, " belongs");
  };
  int whole = 0;
  double decimal = 0;
  if (type == "bool") {
    property.type = Type::Bool;
    if (text != "true" && text != "false" && text != "1" && text != "0") wrong("true or false");
  } else if (type == "int") {
    property.type = Type::Int;
    if (!isNumber(text, whole)) wrong("a whole number");
  } else if (type == "float") {
    property.type = Type::Float;
    if (!isNumber(text, decimal)) wrong("a number");
  }
  return property;
}

void readProperties(pugi::xml_node element, TmxFile::TileSet& set, std::string_view owner) {
  for (const pugi::xml_node tile : element.children("tile")) {
    const int id = number(tile, "id", owner);
    auto& properties = set.propertiesByGid[set.firstGid + id];
    for (const pugi::xml_node property : tile.child("properties").children("property")) {
      properties[property.attribute("name").value()] = propertyOf(property, id, owner);
    }
  }
}

/// How many tiles of `tile` points fit along `length`, after the margin and with the spacing between them.
int tilesAlong(float length, int tile, int margin, int spacing) {
  return std::max(0, (static_cast<int>(length) - margin + spacing) / (tile + spacing));
}

/// The picture's size is the picture's own: a map editor keeps what it last saw, which may be out of date.
void measurePicture(TmxFile::TileSet& set, const fs::path& mapFolder, std::string_view owner) {
  std::string whyNot;
  const auto size = measurePng(mapFolder / set.picture, &whyNot);
  if (!size) {
    refuse("the picture ", inQuotes(set.picture), " of ", owner,
           whyNot == kNoSuchFile ? std::string(" is missing") : ": " + whyNot);
  }
  const auto tileWidth = static_cast<int>(set.tileSize.width);
  const auto tileHeight = static_cast<int>(set.tileSize.height);
  set.columns = tilesAlong(size->width, tileWidth, set.margin, set.spacing);
  set.rows = tilesAlong(size->height, tileHeight, set.margin, set.spacing);
  if (set.columns == 0 || set.rows == 0) {
    refuse("the picture ", inQuotes(set.picture), " of ", owner, ", of ", size->width, " × ", size->height,
           " has no room for a tile of ", tileWidth, " × ", tileHeight, " inside a margin of ", set.margin);
  }
}

/// `element` is the tile set in the map, or the root of its own file, found from `folder` (relative to the
/// map's folder).
TmxFile::TileSet readTileSetIn(pugi::xml_node element, int firstGid, const fs::path& folder,
                               const fs::path& mapFolder) {
  const std::string owner = "tile set " + inQuotes(element.attribute("name").value());
  TmxFile::TileSet set;
  set.name = element.attribute("name").value();
  set.tileSize = {static_cast<float>(number(element, "tilewidth", owner, 1)),
                  static_cast<float>(number(element, "tileheight", owner, 1))};
  set.firstGid = firstGid;
  set.margin = number(element, "margin", owner);
  set.spacing = number(element, "spacing", owner);
  const pugi::xml_attribute source = element.child("image").attribute("source");
  if (!source || !*source.value()) refuse(owner, " has no picture");
  set.picture = (folder / source.value()).lexically_normal().generic_string();
  measurePicture(set, mapFolder, owner);
  readProperties(element, set, owner);
  return set;
}

TmxFile::TileSet readTileSet(pugi::xml_node element, const fs::path& mapFolder) {
  const int firstGid = std::max(1, number(element, "firstgid", "the map's tile set"));
  const pugi::xml_attribute source = element.attribute("source");
  if (!source) return readTileSetIn(element, firstGid, {}, mapFolder);
  const fs::path file = fs::path(source.value()).lexically_normal();
  pugi::xml_document document;
  const pugi::xml_node root =
      parse(document, mapFolder / file, "tile set " + inQuotes(source.value()), "tileset");
  return readTileSetIn(root, firstGid, file.parent_path(), mapFolder);
}

std::string sizeText(Size size) {
  return std::to_string(static_cast<int>(size.width)) + " × " + std::to_string(static_cast<int>(size.height));
}

/// Each cell draws its tile at the map's tile size, which is where a stage puts its bodies too.
void readTileSets(pugi::xml_node root, TmxFile& map, const fs::path& mapFolder) {
  for (const pugi::xml_node element : root.children("tileset")) {
    if (map.tileSets.size() == kMostTileSets)
      refuse("the map has more than the ", kMostTileSets, " tile sets that the game reads");
    const TmxFile::TileSet& set = map.tileSets.emplace_back(readTileSet(element, mapFolder));
    if (map.tileSize == Size{}) map.tileSize = set.tileSize;
    if (set.tileSize != map.tileSize) {
      refuse("tile set ", inQuotes(set.name), " has tiles of ", sizeText(set.tileSize),
             ", where the map's are ", sizeText(map.tileSize),
             ": the game reads only tiles of the map's size");
    }
  }
  if (map.tileSets.empty()) refuse("the map has no tile set");
  std::ranges::stable_sort(map.tileSets, {}, &TmxFile::TileSet::firstGid);
}

/// The map editor's offsets are in points, right and down, and need not be whole.
Vec2 offsetOf(pugi::xml_node element) {
  const auto along = [&](const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    float value = 0;
    if (attribute &&
        (!isNumber(std::string_view(attribute.value()), value) || !(std::abs(value) <= kMaxNumber))) {
      refuse(element.name(), " ", inQuotes(element.attribute("name").value()), " has ",
             inQuotes(attribute.value()), " for its ", name, ", where a number from -", grouped(kMaxNumber),
             " to ", grouped(kMaxNumber), " belongs");
    }
    return value;
  };
  return {along("offsetx"), along("offsety")};
}

/// Calls `visit` with every tile layer of the map in the order in which they are drawn, those in groups too,
/// and with the offset that the layer and its groups add up to.
template <class Visit>
void forEachTileLayer(pugi::xml_node root, const Visit& visit) {
  // Without recursion: groups may nest as deep as the file is long.
  std::vector<Vec2> offsets{{}};
  for (pugi::xml_node node = root.first_child(); node;) {
    const std::string_view kind = node.name();
    if (kind == "layer") visit(node, offsets.back() + offsetOf(node));
    if (kind == "group" && node.first_child()) {
      offsets.push_back(offsets.back() + offsetOf(node));
      node = node.first_child();
      continue;
    }
    for (; !node.next_sibling() && node.parent() != root; node = node.parent()) offsets.pop_back();
    node = node.next_sibling();
  }
}

/// The cells of a layer as the file has them, flip bits and all, and what to call the layer when they are
/// wrong.
struct Cells {
  std::string name;
  std::string owner;
  std::string mapSize;
  std::vector<std::uint32_t> values;
};

std::uint32_t cellNumber(std::string_view text, const Cells& cells) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    refuse(cells.owner, " has ", inQuotes(text), " for cell ", grouped(cells.values.size() + 1),
           ", where a tile number belongs");
  }
  return value;
}

void readCsv(const char* text, Cells& cells) {
  const char* const end = text + std::strlen(text);
  constexpr const char* kBetween = ", \t\r\n";
  while ((text += std::strspn(text, kBetween)) != end) {
    const std::size_t length = std::strcspn(text, kBetween);
    cells.values.push_back(cellNumber({text, length}, cells));
    text += length;
  }
}

void readXml(pugi::xml_node data, Cells& cells) {
  for (const pugi::xml_node tile : data.children("tile")) {
    const pugi::xml_attribute gid = tile.attribute("gid");
    cells.values.push_back(gid ? cellNumber(gid.value(), cells) : 0);
  }
}

std::string cellBytesOf(std::string_view text, const Cells& cells) {
  Base64Fault fault;
  std::optional<std::string> bytes = fromBase64(text, &fault);
  if (bytes) return *std::move(bytes);
  if (fault.found == 0) refuse(cells.owner, "'s base64 data stops in the middle of a byte");
  refuse(cells.owner, " has ", inQuotes(std::string(1, fault.found)), " at character ", grouped(fault.at + 1),
         " of its base64 data");
}

std::string inflatedCells(std::string_view packed, std::size_t limit, Wrapping wrapping, const Cells& cells) {
  Inflated unpacked = inflated(packed, wrapping, limit);
  const char* const kind = wrapping == Wrapping::Gzip ? "gzip" : "zlib";
  switch (unpacked.end) {
    case Inflated::End::Whole:
      return std::move(unpacked.bytes);
    case Inflated::End::TooLong:
      refuse(cells.owner, " inflates to more cells than ", cells.mapSize, " holds");
    case Inflated::End::CutShort:
      refuse(cells.owner, "'s ", kind, " data stops short");
    case Inflated::End::Damaged:
      refuse(cells.owner, "'s ", kind, " data is damaged: ", unpacked.damage);
    case Inflated::End::NoMemory:
      break;
  }
  refuse("there is no memory to inflate ", cells.owner);
}

void readBase64(pugi::xml_node data, std::size_t cellCount, Cells& cells) {
  const std::string_view compression = data.attribute("compression").value();
  std::string bytes = cellBytesOf(data.child_value(), cells);
  if (compression == "zlib" || compression == "gzip") {
    // One cell more than the map holds still says how many cells there are, in the check that follows.
    bytes = inflatedCells(bytes, (cellCount + 1) * kBytesACell + 1,
                          compression == "gzip" ? Wrapping::Gzip : Wrapping::Zlib, cells);
  } else if (compression == "zstd") {
    refuse(cells.owner, " is compressed with zstd, which the game does not read: save it with zlib or gzip");
  } else if (!compression.empty()) {
    refuse(cells.owner, " is compressed with ", inQuotes(compression), ", which the game does not know");
  }
  if (bytes.size() % kBytesACell != 0) {
    refuse(cells.owner, " has ", grouped(bytes.size()), " bytes of cells, where each cell takes ",
           kBytesACell);
  }
  for (std::size_t at = 0; at < bytes.size(); at += kBytesACell) {
    std::uint32_t value = 0;
    for (std::size_t byte = kBytesACell; byte-- > 0;) {
      value = value << CHAR_BIT | static_cast<unsigned char>(bytes[at + byte]);
    }
    cells.values.push_back(value);
  }
}

std::string sizeOf(const TmxFile& map) {
  return "a " + std::to_string(map.columns) + " × " + std::to_string(map.rows) + " map";
}

Cells readCells(pugi::xml_node layer, const TmxFile& map) {
  const std::size_t cellCount = static_cast<std::size_t>(map.columns) * map.rows;
  const std::string name = layer.attribute("name").value();
  Cells cells{name, "layer " + inQuotes(name), sizeOf(map), {}};
  const pugi::xml_node data = layer.child("data");
  if (data.child("chunk"))
    refuse(cells.owner, " is in chunks, as in an infinite map, which the game does not read");
  const std::string_view encoding = data.attribute("encoding").value();
  if (encoding == "csv") {
    readCsv(data.child_value(), cells);
  } else if (encoding == "base64") {
    readBase64(data, cellCount, cells);
  } else if (encoding.empty()) {
    readXml(data, cells);
  } else {
    refuse(cells.owner, " is in an encoding ", inQuotes(encoding), " that the game does not know");
  }
  return cells;
}

std::string cellAt(std::size_t index, int columns) {
  return "column " + std::to_string(index % columns) + ", row " + std::to_string(index / columns);
}

std::string rangeOf(const TmxFile::TileSet& set) {
  return grouped(set.firstGid) + " to " + grouped(set.firstGid + set.columns * set.rows - 1);
}

std::string rangesOf(const TmxFile& map) {
  if (map.tileSets.size() == 1) return "the tile set (" + rangeOf(map.tileSets.front()) + ") does not have";
  std::string ranges;
  for (const TmxFile::TileSet& set : map.tileSets) ranges += (ranges.empty() ? "" : "; ") + rangeOf(set);
  return "none of the tile sets (" + ranges + ") has";
}

TmxFile::Layer toLayer(const Cells& cells, const TmxFile& map) {
  const std::size_t cellCount = static_cast<std::size_t>(map.columns) * map.rows;
  if (cells.values.size() != cellCount) {
    refuse(cells.owner, " has ", grouped(cells.values.size()), " cells for ", cells.mapSize);
  }
  TmxFile::Layer layer;
  layer.gids.reserve(cellCount);
  for (std::size_t index = 0; index < cellCount; ++index) {
    const std::uint32_t value = cells.values[index];
    const auto gid = static_cast<int>(value & kTileBits);
    const bool turned = value != (value & kTileBits);
    if ((value & kTurnedHexagonally) != 0) {
      refuse(cells.owner, " turns its tile at ", cellAt(index, map.columns),
             " by a hexagonal rotation, which a map of squares cannot show");
    }
    if (gid == 0 && turned) refuse(cells.owner, " flips the empty cell at ", cellAt(index, map.columns));
    if (gid != 0 && map.tileSetOf(gid) < 0) {
      refuse(cells.owner, turned ? " flips tile " : " has tile ", grouped(gid), " at ",
             cellAt(index, map.columns), ", which ", rangesOf(map));
    }
    layer.gids.push_back(gid);
    if (!turned) continue;
    layer.flips.resize(cellCount);
    layer.flips[index] = ((value & kFlippedHorizontally) != 0 ? Flip::Horizontal : Flip::None) |
                         ((value & kFlippedVertically) != 0 ? Flip::Vertical : Flip::None) |
                         ((value & kFlippedDiagonally) != 0 ? Flip::Diagonal : Flip::None);
  }
  layer.name = cells.name;
  return layer;
}

std::size_t cellCount(const TmxFile& map) {
  return static_cast<std::size_t>(map.columns) * map.rows;
}

/// Before a layer is read, so that a small packed file cannot take gigabytes.
void checkRoomForLayer(const TmxFile& map) {
  const std::size_t layers = map.layers.size() + 1;
  if (layers > kMostLayers) refuse("the map has more than the ", kMostLayers, " layers that the game draws");
  if (layers * cellCount(map) > kMostCells) {
    refuse("the layers of ", sizeOf(map), " hold more than the ", grouped(kMostCells),
           " cells that the game reads");
  }
}

/// How many cells of the map a screen shows at most, along one side: those that it cuts at its edges too.
int cellsOnAScreen(float screen, float map, int cells) {
  return std::min(cells, static_cast<int>(std::ceil(screen * static_cast<float>(cells) / map)) + 1);
}

/// How many tiles the layers hold together in any rectangle of cells, from the sums of those above and to the
/// left of each corner.
class TileSums {
 public:
  explicit TileSums(const TmxFile& map)
      : stride_(map.columns + 1), sums_(static_cast<std::size_t>(stride_) * (map.rows + 1)) {
    for (int row = 0; row < map.rows; ++row) {
      for (int column = 0; column < map.columns; ++column) {
        std::uint32_t tiles = 0;
        for (const TmxFile::Layer& layer : map.layers) tiles += layer.gids[row * map.columns + column] != 0;
        at(column + 1, row + 1) = tiles + at(column, row + 1) + at(column + 1, row) - at(column, row);
      }
    }
  }

  std::size_t within(int left, int top, int wide, int high) const {
    return at(left + wide, top + high) - at(left, top + high) - at(left + wide, top) + at(left, top);
  }

 private:
  std::uint32_t& at(int column, int row) { return sums_[static_cast<std::size_t>(row) * stride_ + column]; }
  std::uint32_t at(int column, int row) const {
    return sums_[static_cast<std::size_t>(row) * stride_ + column];
  }

  int stride_;
  std::vector<std::uint32_t> sums_;
};

/// Once the layers are read: the tiles of them all, and those on the busiest screen.
void checkTiles(const TmxFile& map) {
  // With no layers, the map may be declared of any size: there is nothing in it.
  if (map.layers.empty()) return;
  const TileSums sums(map);
  if (const std::size_t tiles = sums.within(0, 0, map.columns, map.rows); tiles > kMostTiles) {
    refuse("the layers of ", sizeOf(map), " hold ", grouped(tiles), " tiles, more than the ",
           grouped(kMostTiles), " that the game reads");
  }
  const int wide = cellsOnAScreen(kLargestScreen.width, map.size().width, map.columns);
  const int high = cellsOnAScreen(kLargestScreen.height, map.size().height, map.rows);
  for (int top = 0; top + high <= map.rows; ++top) {
    for (int left = 0; left + wide <= map.columns; ++left) {
      const std::size_t tiles = sums.within(left, top, wide, high);
      if (tiles <= kMostTilesOnAScreen) continue;
      refuse("the layers hold ", grouped(tiles), " tiles on the screen from ",
             cellAt(static_cast<std::size_t>(top) * map.columns + left, map.columns), ", more than the ",
             grouped(kMostTilesOnAScreen), " that the game draws in a frame");
    }
  }
}

TmxFile read(const fs::path& file) {
  pugi::xml_document document;
  const pugi::xml_node root = parse(document, file, "the file", "map");
  TmxFile map;
  map.columns = number(root, "width", "the map", 1);
  map.rows = number(root, "height", "the map", 1);
  if (root.attribute("tilewidth") || root.attribute("tileheight")) {
    map.tileSize = {static_cast<float>(number(root, "tilewidth", "the map", 1)),
                    static_cast<float>(number(root, "tileheight", "the map", 1))};
  }
  readTileSets(root, map, file.parent_path());
  forEachTileLayer(root, [&](pugi::xml_node layer, Vec2 offset) {
    checkRoomForLayer(map);
    map.layers.push_back(toLayer(readCells(layer, map), map));
    map.layers.back().offset = offset;
  });
  checkTiles(map);
  return map;
}

}  // namespace

Rect TmxFile::TileSet::rectOf(int gid) const {
  const int column = (gid - firstGid) % columns;
  const int row = (gid - firstGid) / columns;
  return Rect::at({margin + column * (tileSize.width + spacing), margin + row * (tileSize.height + spacing)},
                  tileSize);
}

bool TmxFile::Property::isSet() const {
  double number = 0;
  switch (type) {
    case Type::Bool:
      return value == "true" || value == "1";
    case Type::Float:
      return isNumber(std::string_view(value), number) && number == 1;
    case Type::Text:
    case Type::Int:
      break;
  }
  return value == "1";
}

int TmxFile::tileSetOf(int gid) const {
  // The last that begins at or before it, as the map editor counts; sorted, and asked for every cell drawn.
  const auto after = std::ranges::upper_bound(tileSets, gid, {}, &TileSet::firstGid);
  if (after == tileSets.begin() || !std::prev(after)->has(gid)) return -1;
  return static_cast<int>(std::prev(after) - tileSets.begin());
}

const TmxFile::Property* TmxFile::property(int gid, std::string_view name) const {
  const int set = tileSetOf(gid);
  if (set < 0) return nullptr;
  const auto& byGid = tileSets[set].propertiesByGid;
  const auto tile = byGid.find(gid);
  if (tile == byGid.end()) return nullptr;
  const auto found = tile->second.find(name);
  return found == tile->second.end() ? nullptr : &found->second;
}

std::string TmxFile::TileSet::pictureBeside(const std::filesystem::path& map) const {
  return (map.parent_path() / picture).lexically_normal().string();
}

std::shared_ptr<const TmxFile> TmxFile::load(const std::filesystem::path& file, std::string* whyNot) {
  try {
    return std::make_shared<TmxFile>(read(file));
  } catch (const Refusal& refusal) {
    if (whyNot) *whyNot = refusal.why;
    return nullptr;
  }
}

}  // namespace engine
