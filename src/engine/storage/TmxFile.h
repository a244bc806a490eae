#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// The contents of a TMX file: its tile sets, each in the file or in a TSX file of its own, and its tile
/// layers, groups of layers taken apart, in any of the forms that the map editor saves: CSV, XML, or base64,
/// plain or compressed with zlib or gzip.
struct TmxFile {
  /// A tile's property as the map editor writes it. A bool, int or float is known to hold such a value.
  struct Property {
    enum class Type : std::uint8_t { Text, Bool, Int, Float };

    /// A bool that is true, or a number or text of 1, as the maps of old mark a tile.
    bool isSet() const;
    bool operator==(const Property&) const = default;

    Type type = Type::Text;
    std::string value;
  };

  struct TileSet {
    using Properties = std::map<std::string, Property, std::less<>>;

    /// In points, from the picture's top-left corner.
    Rect rectOf(int gid) const;
    bool has(int gid) const { return gid >= firstGid && gid - firstGid < columns * rows; }
    /// The name of the picture for a map that goes by the name `map`.
    std::string pictureBeside(const std::filesystem::path& map) const;

    std::string name;
    std::string picture;  ///< Relative to the map's folder.
    Size tileSize;        ///< The map's own.
    int firstGid = 1;
    int columns = 0;  ///< As many as the picture really holds, whatever the file says of its size.
    int rows = 0;
    int margin = 0;
    int spacing = 0;
    std::map<int, Properties> propertiesByGid;
  };

  struct Layer {
    Flip flipAt(std::size_t index) const { return flips.empty() ? Flip::None : flips[index]; }

    std::string name;
    std::vector<int> gids;    ///< One for every cell, row by row from the top; 0 or a tile of a set.
    std::vector<Flip> flips;  ///< One for every cell, or none at all when no tile is turned.
    /// In points, right and down as the map editor has it: the layer's own and those of its groups.
    Vec2 offset;
  };

  /// Null if the file is absent or malformed, or if the map costs more than a stage can carry in cells,
  /// layers or tiles; and then `whyNot`, when given, says what is wrong with it.
  static std::shared_ptr<const TmxFile> load(const std::filesystem::path& file,
                                             std::string* whyNot = nullptr);

  Size size() const { return {columns * tileSize.width, rows * tileSize.height}; }
  /// The index in `tileSets` of the one that has `gid`, or -1 for none.
  int tileSetOf(int gid) const;
  /// Null if the tile has no such property.
  const Property* property(int gid, std::string_view name) const;

  int columns = 0;
  int rows = 0;
  Size tileSize;
  std::vector<TileSet> tileSets;  ///< By their first tile number, each of the map's tile size.
  std::vector<Layer> layers;      ///< In the order in which they are drawn.
};

}  // namespace engine
