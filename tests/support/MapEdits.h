#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace game {

// Changes to a map's file, such as one makes in a map editor.

/// A tile layer's gids, row by row from the top.
using Cells = std::vector<std::vector<int>>;

Cells readCells(pugi::xml_node layer);
/// Also sets the layer's size.
void writeCells(pugi::xml_node layer, const Cells& cells);
/// Null if the map has no layer of that name.
pugi::xml_node layerOf(pugi::xml_document& map, std::string_view name);
/// Changes the cells of the layer of that name, which must exist.
void changeCells(pugi::xml_document& map, std::string_view layer, const std::function<void(Cells&)>& change);

/// The forms in which the map editor saves a tile layer.
enum class LayerFormat { Csv, Xml, Base64, Zlib, Gzip };

/// A tile layer's cells as the file holds them, flip bits and all, row by row from the top. The layer is in
/// CSV.
std::vector<std::uint32_t> readRawCells(pugi::xml_node layer);
void writeRawCells(pugi::xml_node layer, const std::vector<std::uint32_t>& cells, LayerFormat format);
/// Writes every tile layer of the map again in `format`, cell for cell.
void saveLayersAs(pugi::xml_document& map, LayerFormat format);
/// Turns every tile of every layer, each cell one of the eight ways in turn: the one at index i is mirrored
/// left to right if i has bit 0, top to bottom if it has bit 1, and across its diagonal first if bit 2.
void turnEveryTile(pugi::xml_document& map);
/// Moves the map's tile set into a file of its own, at `file` from the map's folder, which the map then
/// names.
void moveTileSetOut(pugi::xml_document& map, const std::filesystem::path& mapFolder,
                    const std::filesystem::path& file);

/// Puts every layer in a group, as the map editor saves them, and those from the ground on in a group within
/// it. The outer group's offset and each layer's own cancel out, so the tiles stay where they were.
void putLayersInGroups(pugi::xml_document& map);
/// Gives every tile property of 1 the type bool and the value true, as the map editor writes a box that is
/// ticked.
void typeProperties(pugi::xml_document& map);
/// Adds a second tile set after the first, a copy of it, and draws each plain tile of every layer from the
/// copy. The tiles that stand for objects keep their numbers.
void drawFromASecondTileSet(pugi::xml_document& map, const std::vector<int>& objectTiles);

/// Fills `folder` with the built assets, but for the map `file`, which it writes after `edit` has changed it.
void layOutAssetsWithMap(const std::filesystem::path& folder, std::string_view file,
                         const std::function<void(pugi::xml_document&)>& edit);
/// The same, but the map is cut after its first `bytes`, as a download that broke off leaves it.
void layOutAssetsWithCutMap(const std::filesystem::path& folder, std::string_view file, std::size_t bytes);

}  // namespace game
