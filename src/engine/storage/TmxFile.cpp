#include "engine/storage/TmxFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int kMaxNumber = 1 << 15;  // The product of two of these still fits an int.

/// An absent or absurd number reads as 0.
int number(pugi::xml_node element, const char* name) {
  const int value = element.attribute(name).as_int();
  return value > 0 && value <= kMaxNumber ? value : 0;
}

void readProperties(pugi::xml_node element, TmxFile::TileSet& set) {
  for (const pugi::xml_node tile : element.children("tile")) {
    auto& properties = set.propertiesByGid[set.firstGid + number(tile, "id")];
    for (const pugi::xml_node property : tile.child("properties").children("property")) {
      properties[property.attribute("name").value()] = property.attribute("value").value();
    }
  }
}

/// A set that makes no sense comes out with no tiles.
TmxFile::TileSet readTileSet(pugi::xml_node element) {
  const pugi::xml_node image = element.child("image");
  const int width = number(element, "tilewidth");
  const int height = number(element, "tileheight");
  TmxFile::TileSet set;
  if (width == 0 || height == 0) return set;
  set.picture = image.attribute("source").value();
  set.tileSize = {static_cast<float>(width), static_cast<float>(height)};
  set.firstGid = std::max(1, number(element, "firstgid"));
  set.margin = number(element, "margin");
  set.spacing = number(element, "spacing");
  set.columns = (number(image, "width") - set.margin + set.spacing) / (width + set.spacing);
  set.rows = (number(image, "height") - set.margin + set.spacing) / (height + set.spacing);
  readProperties(element, set);
  return set;
}

/// Empty if anything but numbers stands between the commas.
std::vector<int> readCsv(const char* text) {
  std::vector<int> numbers;
  const char* const end = text + std::strlen(text);
  while ((text += std::strspn(text, ", \t\r\n")) != end) {
    const auto [next, error] = std::from_chars(text, end, numbers.emplace_back());
    if (error != std::errc()) return {};
    text = next;
  }
  return numbers;
}

bool isSound(const TmxFile& map) {
  const auto isTile = [&](int gid) { return gid == 0 || map.tileSet.has(gid); };
  const auto fillsTheMap = [&](const TmxFile::Layer& layer) {
    return std::ssize(layer.gids) == map.columns * map.rows && std::ranges::all_of(layer.gids, isTile);
  };
  return std::min({map.columns, map.rows, map.tileSet.columns, map.tileSet.rows}) > 0 &&
         std::ranges::all_of(map.layers, fillsTheMap);
}

}  // namespace

Rect TmxFile::TileSet::rectOf(int gid) const {
  const int column = (gid - firstGid) % columns;
  const int row = (gid - firstGid) / columns;
  return Rect::at({margin + column * (tileSize.width + spacing), margin + row * (tileSize.height + spacing)},
                  tileSize);
}

std::shared_ptr<const TmxFile> TmxFile::load(const std::filesystem::path& file, std::string* whyNot) {
  const auto fail = [whyNot](std::string why) {
    if (whyNot) *whyNot = std::move(why);
    return nullptr;
  };
  std::error_code error;
  if (!is_regular_file(file, error)) return fail("no such file");
  pugi::xml_document document;
  if (const auto parsed = document.load_file(file.c_str()); !parsed) {
    return fail(std::string("not a map: ") + parsed.description());
  }
  const pugi::xml_node root = document.child("map");
  TmxFile map{number(root, "width"), number(root, "height"), readTileSet(root.child("tileset")), {}};
  for (const pugi::xml_node layer : root.children("layer")) {
    map.layers.push_back({layer.attribute("name").value(), readCsv(layer.child_value("data"))});
  }
  if (!isSound(map)) return fail("its size, tile set or layers do not fit together");
  return std::make_shared<TmxFile>(std::move(map));
}

}  // namespace engine
