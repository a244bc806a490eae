#pragma once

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

/// Fills `folder` with the built assets, but for the map `file`, which it writes after `edit` has changed it.
void layOutAssetsWithMap(const std::filesystem::path& folder, std::string_view file,
                         const std::function<void(pugi::xml_document&)>& edit);
/// The same, but the map is cut after its first `bytes`, as a download that broke off leaves it.
void layOutAssetsWithCutMap(const std::filesystem::path& folder, std::string_view file, std::size_t bytes);

}  // namespace game
