/*
 * Changes a map's XML in memory with pugixml, and lays out asset folders in which one map is
 * altered or cut short. The cell edits read CSV only, by `readCells` for plain gids or by
 * `readRawCells` for gids with flip bits; `writeRawCells` then writes whichever form is asked for.
 * They see just the layers directly under `map`, so an edit that re-encodes or groups the layers
 * has to come after those that read them. `layOutAssetsWithMap` links the other assets, runs the
 * edit it is given and saves the result.
 */
#include "support/MapEdits.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "support/Driver.h"

namespace game {

Cells readCells(pugi::xml_node layer) {
  const int columns = layer.attribute("width").as_int();
  std::vector<int> gids;
  std::istringstream csv(layer.child_value("data"));
  // `stoi` skips the line break in front of a row's first gid, so rows need no handling of their
  // own here. A gid with its top flip bit set does not fit an int and throws; such layers need
  // `readRawCells`.
  for (std::string gid; std::getline(csv, gid, ',');) gids.push_back(std::stoi(gid));
  // The test for `columns` comes first, as the remainder by zero is undefined.
  if (columns <= 0 || gids.size() % columns != 0) throw std::runtime_error("a layer that is not a grid");
  Cells cells;
  for (auto row = gids.begin(); row != gids.end(); row += columns) cells.emplace_back(row, row + columns);
  return cells;
}

void writeCells(pugi::xml_node layer, const Cells& cells) {
  std::string csv = "\n";
  for (const std::vector<int>& row : cells) csv += fmt::format("{},\n", fmt::join(row, ","));
  // Left in, that comma would make the closing line break a cell of its own, on which `stoi`
  // throws when the layer is read again. Without rows the text is a lone line break, and nothing
  // is erased.
  if (csv.size() >= 2) csv.erase(csv.size() - 2, 1);  // The last comma.
  // The first row sets the width, so a change must leave all rows equally long.
  layer.attribute("width") = cells.empty() ? 0 : cells.front().size();
  layer.attribute("height") = cells.size();
  layer.child("data").text() = csv.c_str();
}

pugi::xml_node layerOf(pugi::xml_document& map, std::string_view name) {
  return map.child("map").find_child_by_attribute("layer", "name", std::string(name).c_str());
}

void changeCells(pugi::xml_document& map, std::string_view layer, const std::function<void(Cells&)>& change) {
  const pugi::xml_node found = layerOf(map, layer);
  if (!found) throw std::runtime_error(fmt::format("the map has no layer {}", layer));
  Cells cells = readCells(found);
  change(cells);
  writeCells(found, cells);
}

namespace {

std::string bytesOf(const std::vector<std::uint32_t>& cells) {
  std::string bytes;
  for (const std::uint32_t cell : cells) {
    // Four bytes for a cell, the lowest first, whatever the machine's own order: 258 becomes 2, 1,
    // 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(cell >> shift & 0xff));
  }
  return bytes;
}

std::string packed(const std::string& bytes, LayerFormat format) {
  z_stream stream{};
  // zlib takes 16 on top of the window bits as the order for a gzip wrapper in place of its own.
  const int gzipBits = format == LayerFormat::Gzip ? 16 : 0;
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + gzipBits, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    throw std::runtime_error("cannot deflate");
  // `deflateBound` gives room for the worst case, so a single `deflate` call with `Z_FINISH` can
  // take all the input and reach the end of the stream.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  // Freed before the status is judged, so that the throw below does not leak the stream.
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("cannot deflate");
  return out;
}

std::string base64Of(const std::string& bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    std::uint32_t group = 0;
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    // A short last group is filled up with zero bits, and the digits that hold none of its bytes
    // become `=`. The single byte 0x4d makes the group 0x4d0000, which gives `TQ==`.
    for (std::size_t i = 0; i < 3; ++i)
      group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0U);
    for (std::size_t i = 0; i < 4; ++i)
      text.push_back(i <= count ? kDigits[group >> (18 - 6 * i) & 63] : '=');
  }
  return text;
}

}  // namespace

std::vector<std::uint32_t> readRawCells(pugi::xml_node layer) {
  std::vector<std::uint32_t> cells;
  std::istringstream csv(layer.child_value("data"));
  // Unsigned, because a tile mirrored left to right has bit 31 set, which makes it at least
  // 2147483648.
  for (std::string cell; std::getline(csv, cell, ',');) cells.push_back(std::stoul(cell));
  return cells;
}

void writeRawCells(pugi::xml_node layer, const std::vector<std::uint32_t>& cells, LayerFormat format) {
  // A new element drops the old one's encoding, compression and content together, so no trace of
  // the former format stays behind.
  layer.remove_child("data");
  pugi::xml_node data = layer.append_child("data");
  switch (format) {
    case LayerFormat::Csv:
      data.append_attribute("encoding") = "csv";
      data.text() = fmt::format("\n{}\n", fmt::join(cells, ",")).c_str();
      break;
    case LayerFormat::Xml:
      for (const std::uint32_t cell : cells) {
        pugi::xml_node tile = data.append_child("tile");
        // An empty cell still gets its `tile`, only without a gid: a cell's place is known by its
        // position alone.
        if (cell != 0) tile.append_attribute("gid") = cell;
      }
      break;
    case LayerFormat::Base64:
    case LayerFormat::Zlib:
    case LayerFormat::Gzip: {
      data.append_attribute("encoding") = "base64";
      std::string bytes = bytesOf(cells);
      if (format != LayerFormat::Base64) {
        data.append_attribute("compression") = format == LayerFormat::Zlib ? "zlib" : "gzip";
        bytes = packed(bytes, format);
      }
      // As the map editor writes it, on a line of its own.
      data.text() = fmt::format("\n   {}\n  ", base64Of(bytes)).c_str();
      break;
    }
  }
}

// The layers must be in CSV beforehand, so after any other format this cannot be run on the same
// map again.
void saveLayersAs(pugi::xml_document& map, LayerFormat format) {
  for (pugi::xml_node layer : map.child("map").children("layer"))
    writeRawCells(layer, readRawCells(layer), format);
}

void turnEveryTile(pugi::xml_document& map) {
  constexpr std::uint32_t kHorizontal = 1U << 31;
  constexpr std::uint32_t kVertical = 1U << 30;
  constexpr std::uint32_t kDiagonal = 1U << 29;
  for (pugi::xml_node layer : map.child("map").children("layer")) {
    std::vector<std::uint32_t> cells = readRawCells(layer);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == 0) continue;
      // The index counts empty cells too. Cell 5 has bits 0 and 2, so it gets the horizontal and
      // the diagonal flag; cell 8 has none of the three and gets no new flag.
      cells[i] |=
          ((i & 1) != 0 ? kHorizontal : 0) | ((i & 2) != 0 ? kVertical : 0) | ((i & 4) != 0 ? kDiagonal : 0);
    }
    writeRawCells(layer, cells, LayerFormat::Csv);
  }
}

void moveTileSetOut(pugi::xml_document& map, const std::filesystem::path& mapFolder,
                    const std::filesystem::path& file) {
  pugi::xml_node inMap = map.child("map").child("tileset");
  pugi::xml_document own;
  // The first gid is the map's business and stays there; the rest of the tile set goes into the
  // new document.
  own.append_copy(inMap).remove_attribute("firstgid");
  pugi::xml_attribute picture = own.child("tileset").child("image").attribute("source");
  const std::filesystem::path folder = file.parent_path();
  // The picture is named from the tile set's own folder: with `file` at `sets/a.tsx`, `tiles.png`
  // becomes `../tiles.png`.
  if (!folder.empty()) picture = std::filesystem::path(picture.value()).lexically_relative(folder).c_str();
  std::filesystem::create_directories(mapFolder / folder);
  if (!own.save_file((mapFolder / file).c_str())) throw std::runtime_error("cannot write the tile set");
  const int firstGid = inMap.attribute("firstgid").as_int();
  // The new element goes in front of the old one, which marks the place and is removed last. That
  // makes it the first `tileset`, the one that the next line finds.
  inMap.parent().insert_child_before("tileset", inMap);
  pugi::xml_node named = map.child("map").child("tileset");
  named.append_attribute("firstgid") = firstGid;
  named.append_attribute("source") = file.generic_string().c_str();
  map.child("map").remove_child(inMap);
}

void putLayersInGroups(pugi::xml_document& map) {
  pugi::xml_node root = map.child("map");
  pugi::xml_node outer = root.insert_child_before("group", root.child("layer"));
  outer.append_attribute("name") = "All";
  outer.append_attribute("offsetx") = 24;
  outer.append_attribute("offsety") = -12.5;
  pugi::xml_node inner;
  // `append_move` takes the layer out of the root, so each round finds the next one, in the old
  // order, until none is left. Once `inner` exists, it takes all the layers that follow.
  while (pugi::xml_node layer = root.child("layer")) {
    if (std::string_view(layer.attribute("name").value()) == "Platform") {
      inner = outer.append_child("group");
      inner.append_attribute("name") = "Ground and after";
    }
    layer.append_attribute("offsetx") = -24;
    layer.append_attribute("offsety") = 12.5;
    (inner ? inner : outer).append_move(layer);
  }
}

void typeProperties(pugi::xml_document& map) {
  for (pugi::xml_node tile : map.child("map").child("tileset").children("tile")) {
    for (pugi::xml_node property : tile.child("properties").children("property")) {
      if (std::string_view(property.attribute("value").value()) != "1") continue;
      // Other values are left alone, and so is every tile set but the first.
      property.insert_attribute_before("type", property.attribute("value")) = "bool";
      property.attribute("value") = "true";
    }
  }
}

void drawFromASecondTileSet(pugi::xml_document& map, const std::vector<int>& objectTiles) {
  pugi::xml_node root = map.child("map");
  const pugi::xml_node first = root.child("tileset");
  const int tiles = first.attribute("tilecount").as_int();
  // The copy's gids start where the first set's end: with a first gid of 1 and 100 tiles it starts
  // at 101, and cell 7 becomes 107 below.
  root.insert_copy_after(first, first).attribute("firstgid") = first.attribute("firstgid").as_int() + tiles;
  for (pugi::xml_node layer : root.children("layer")) {
    std::vector<std::uint32_t> cells = readRawCells(layer);
    for (std::uint32_t& cell : cells) {
      if (cell != 0 && std::ranges::find(objectTiles, static_cast<int>(cell)) == objectTiles.end())
        cell += tiles;
    }
    writeRawCells(layer, cells, LayerFormat::Csv);
  }
}

namespace {

void layOutAssetsBut(const std::filesystem::path& folder, std::string_view file) {
  for (const std::filesystem::path& asset : std::filesystem::directory_iterator(engine::builtAssets())) {
    // `file` must not be linked: writing the changed map through the link would overwrite the
    // built asset itself.
    if (asset.filename() != file) std::filesystem::create_symlink(asset, folder / asset.filename());
  }
}

}  // namespace

void layOutAssetsWithMap(const std::filesystem::path& folder, std::string_view file,
                         const std::function<void(pugi::xml_document&)>& edit) {
  layOutAssetsBut(folder, file);
  pugi::xml_document map;
  if (!map.load_file((engine::builtAssets() / file).c_str()))
    throw std::runtime_error(fmt::format("no map {}", file));
  edit(map);
  if (!map.save_file((folder / file).c_str())) throw std::runtime_error(fmt::format("cannot write {}", file));
}

void layOutAssetsWithCutMap(const std::filesystem::path& folder, std::string_view file, std::size_t bytes) {
  layOutAssetsBut(folder, file);
  // `bytes` should not exceed the map's size, as whatever is not read stays in the copy as zero
  // bytes.
  std::string head(bytes, '\0');
  std::ifstream(engine::builtAssets() / file, std::ios::binary).read(head.data(), std::ssize(head));
  std::ofstream(folder / file, std::ios::binary) << head;
}

}  // namespace game
