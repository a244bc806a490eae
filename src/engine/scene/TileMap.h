#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/storage/TmxFile.h"

namespace engine {

/// A place in a tile layer. Rows count from the top.
struct Cell {
  int column = 0;
  int row = 0;
};

/// The pictures of a map's tile sets, in the order of its `tileSets`.
using TileSetPictures = std::vector<Ref<Texture>>;

/// One layer of a map, placed at its offset. Tiles draw in bulk, except those whose sprite has been changed.
class TileLayer : public Node {
 public:
  TileLayer(std::shared_ptr<const TmxFile> file, int index, TileSetPictures pictures);
  ~TileLayer() override;

  const std::string& name() const;
  int columns() const;
  int rows() const;

  /// 0 for an empty cell, or one outside the layer. However the cell turns its tile, this is the plain tile.
  int gidAt(Cell cell) const;
  /// How the cell turns its tile when it draws it.
  Flip flipAt(Cell cell) const;
  /// The tile as a child sprite placed by its bottom-left corner, the same one every time; null where
  /// `gidAt` is 0. It may be moved, hidden, given actions or handed to another parent, and it keeps its
  /// cell's flip.
  Sprite* tileAt(Cell cell);

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  class Tile;

  int indexOf(Cell cell) const { return cell.row * columns() + cell.column; }
  Rect rectOf(Cell cell) const;
  /// The part of a tile set's picture that shows `gid`, which the map has.
  Frame frameOf(int gid) const;
  Cell nearestCell(Vec2 local) const;
  bool drawsInBulk(Cell cell) const;

  std::shared_ptr<const TmxFile> file_;
  int index_;
  TileSetPictures pictures_;
  std::vector<Ref<Tile>> tiles_;  // By cell; empty until the first is asked for.
};

/// A TMX map, placed by its bottom-left corner. Its layers are its children at z 0, 1, 2... in file order.
class TileMap : public Node {
 public:
  /// Null if the file or one of its tile sets' pictures does not load.
  static TileMap* create(std::string_view file);
  TileMap(std::shared_ptr<const TmxFile> file, const TileSetPictures& pictures);

  /// Null if there is none. A layer is still found after it has moved to another parent.
  TileLayer* layer(std::string_view name) const;
  /// Empty if the tile has no such property.
  std::string_view tileProperty(int gid, std::string_view name) const;
  /// Whether the tile has the property and it is set: a bool that is true, or a number or text of 1.
  bool isTileMarked(int gid, std::string_view name) const;
  /// In points, the size of every cell.
  Size tileSize() const { return file_->tileSize; }

 private:
  std::shared_ptr<const TmxFile> file_;
  std::vector<Ref<TileLayer>> layers_;
};

}  // namespace engine
