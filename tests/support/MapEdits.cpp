#include "support/MapEdits.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <sstream>

#include "support/Driver.h"

namespace game {

Cells readCells(pugi::xml_node layer) {
  const int columns = layer.attribute("width").as_int();
  std::vector<int> gids;
  std::istringstream csv(layer.child_value("data"));
  for (std::string gid; std::getline(csv, gid, ',');) gids.push_back(std::stoi(gid));
  if (columns <= 0 || gids.size() % columns != 0) throw std::runtime_error("a layer that is not a grid");
  Cells cells;
  for (auto row = gids.begin(); row != gids.end(); row += columns) cells.emplace_back(row, row + columns);
  return cells;
}

void writeCells(pugi::xml_node layer, const Cells& cells) {
  std::string csv = "\n";
  for (const std::vector<int>& row : cells) csv += fmt::format("{},\n", fmt::join(row, ","));
  if (csv.size() >= 2) csv.erase(csv.size() - 2, 1);  // The last comma.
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

void layOutAssetsBut(const std::filesystem::path& folder, std::string_view file) {
  for (const std::filesystem::path& asset : std::filesystem::directory_iterator(engine::builtAssets())) {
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
  std::string head(bytes, '\0');
  std::ifstream(engine::builtAssets() / file, std::ios::binary).read(head.data(), std::ssize(head));
  std::ofstream(folder / file, std::ios::binary) << head;
}

}  // namespace game
