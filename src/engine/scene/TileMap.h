#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/storage/TmxFile.h"

namespace engine {

/// A place in a tile layer. Rows count from the top.
struct Cell {
  int column = 0;
  int row = 0;
};

/// One layer of a map. Tiles draw in bulk, except those whose sprite has been changed.
class TileLayer : public Node {
 public:
  TileLayer(std::shared_ptr<const TmxFile> file, int index, Texture* tileSet);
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
  Cell nearestCell(Vec2 local) const;
  bool drawsInBulk(Cell cell) const;

  std::shared_ptr<const TmxFile> file_;
  int index_;
  Ref<Texture> tileSet_;
  std::vector<Ref<Tile>> tiles_;  // By cell; empty until the first is asked for.
};

/// A TMX map, placed by its bottom-left corner. Its layers are its children at z 0, 1, 2... in file order.
class TileMap : public Node {
 public:
  /// Null if the file does not load.
  static TileMap* create(std::string_view file);
  TileMap(std::shared_ptr<const TmxFile> file, Texture* tileSet);

  /// Null if there is none. A layer is still found after it has moved to another parent.
  TileLayer* layer(std::string_view name) const;
  /// Empty if the tile has no such property.
  std::string_view tileProperty(int gid, std::string_view name) const;

 private:
  std::shared_ptr<const TmxFile> file_;
  std::vector<Ref<TileLayer>> layers_;
};

}  // namespace engine
