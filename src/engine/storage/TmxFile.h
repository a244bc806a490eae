#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// The contents of a TMX file with one embedded tile set and layers in CSV.
struct TmxFile {
  struct TileSet {
    using Properties = std::map<std::string, std::string, std::less<>>;

    /// In points, from the picture's top-left corner.
    Rect rectOf(int gid) const;
    bool has(int gid) const { return gid >= firstGid && gid - firstGid < columns * rows; }

    std::string picture;
    Size tileSize;
    int firstGid = 1;
    int columns = 0;
    int rows = 0;
    int margin = 0;
    int spacing = 0;
    std::map<int, Properties> propertiesByGid;
  };

  struct Layer {
    std::string name;
    std::vector<int> gids;  ///< One for every cell, row by row from the top; 0 or a tile of the set.
  };

  /// Null if the file is absent or malformed, and then `whyNot`, when given, says what is wrong with it.
  static std::shared_ptr<const TmxFile> load(const std::filesystem::path& file,
                                             std::string* whyNot = nullptr);

  Size size() const { return {columns * tileSet.tileSize.width, rows * tileSet.tileSize.height}; }

  int columns = 0;
  int rows = 0;
  TileSet tileSet;
  std::vector<Layer> layers;
};

}  // namespace engine
