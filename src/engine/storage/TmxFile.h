#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// How a cell turns its tile, the way the map editor stores it: the mirror across the diagonal from the
/// top-left corner comes first, then the one from left to right, then the one from top to bottom.
enum class Flip : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Diagonal = 4 };

constexpr Flip operator|(Flip a, Flip b) {
  return static_cast<Flip>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has(Flip flip, Flip part) {
  return (static_cast<unsigned>(flip) & static_cast<unsigned>(part)) != 0;
}

/// The contents of a TMX file with one tile set, in the file or in a TSX file of its own, and tile layers in
/// any of the forms that the map editor saves: CSV, XML, or base64, plain or compressed with zlib or gzip.
struct TmxFile {
  struct TileSet {
    using Properties = std::map<std::string, std::string, std::less<>>;

    /// In points, from the picture's top-left corner.
    Rect rectOf(int gid) const;
    bool has(int gid) const { return gid >= firstGid && gid - firstGid < columns * rows; }
    /// The name of the picture for a map that goes by the name `map`.
    std::string pictureBeside(const std::filesystem::path& map) const;

    std::string picture;  ///< Relative to the map's folder.
    Size tileSize;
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
    std::vector<int> gids;    ///< One for every cell, row by row from the top; 0 or a tile of the set.
    std::vector<Flip> flips;  ///< One for every cell, or none at all when no tile is turned.
  };

  /// Null if the file is absent or malformed, or if the map costs more than a stage can carry in cells,
  /// layers or tiles; and then `whyNot`, when given, says what is wrong with it.
  static std::shared_ptr<const TmxFile> load(const std::filesystem::path& file,
                                             std::string* whyNot = nullptr);

  Size size() const { return {columns * tileSet.tileSize.width, rows * tileSet.tileSize.height}; }

  int columns = 0;
  int rows = 0;
  TileSet tileSet;
  std::vector<Layer> layers;
};

}  // namespace engine
