/*
 * Draws tile maps read from TMX files, and hands out single tiles as sprites on request.
 * `TileMap::create` gathers the file and its pictures, and the map then makes a layer for each one
 * in the file, all sharing the same contents. A layer draws the cells in view itself. Once
 * `tileAt` has made a sprite for a cell, `isUntouched` decides at each draw who paints it: the
 * layer while it holds, the sprite when it does not. Both sides must ask that same question, or a
 * tile would be drawn twice or not at all.
 */
#include "engine/scene/TileMap.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Assets.h"
#include "engine/storage/TmxFile.h"

namespace engine {
/// The sprite of a cell. While it is as it was made, the layer draws it along with its neighbours, from the
/// very same corners, so that no seam can open between them.
class TileLayer::Tile final : public Sprite {
 public:
  Tile(TileLayer* layer, const Frame& frame, Vec2 home, Flip flip)
      : layer_(layer), picture_(frame.texture.get()), source_(frame.rect), home_(home), flip_(flip) {
    setFrame(frame);
    setAnchor({});
    setPosition(home);
    setFlip(flip);
  }

  bool isUntouched() const {
    // The first test matters when the layer is gone: a tile without a parent would otherwise match
    // a null `layer_`.
    return parent() && parent() == layer_.get() && position() == home_ && isVisible() && z() == 0 &&
           anchor() == Vec2{} && rotation() == 0 && scaleX() == 1 && scaleY() == 1 && drawColor() == kWhite &&
           texture() == picture_ && frame().rect == source_ && flip() == flip_;
  }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override {
    if (!isUntouched()) Sprite::draw(renderer, toWorld);
  }

 private:
  Weak<TileLayer> layer_;
  const Texture* picture_;  // Held by the layer.
  Rect source_;
  Vec2 home_;
  Flip flip_;
};

TileLayer::TileLayer(std::shared_ptr<const TmxFile> file, int index, TileSetPictures pictures)
    : file_(std::move(file)), index_(index), pictures_(std::move(pictures)) {
  Node::setSize(file_->size());
  const Vec2 offset = file_->layers[index_].offset;
  // TMX offsets count downwards and y here counts upwards, so an offset of (8, 16) gives position
  // (8, -16).
  setPosition({offset.x, -offset.y});
}

// Defined here because `tiles_` needs the whole of `Tile` to let go of its sprites.
TileLayer::~TileLayer() = default;

const std::string& TileLayer::name() const {
  return file_->layers[index_].name;
}

int TileLayer::columns() const {
  return file_->columns;
}

int TileLayer::rows() const {
  return file_->rows;
}

int TileLayer::gidAt(Cell cell) const {
  const bool inside = cell.column >= 0 && cell.column < columns() && cell.row >= 0 && cell.row < rows();
  return inside ? file_->layers[index_].gids[indexOf(cell)] : 0;
}

Flip TileLayer::flipAt(Cell cell) const {
  // Going through `gidAt` first keeps a cell outside the layer away from the lookup by index.
  return gidAt(cell) == 0 ? Flip::None : file_->layers[index_].flipAt(indexOf(cell));
}

Sprite* TileLayer::tileAt(Cell cell) {
  const int gid = gidAt(cell);
  if (gid == 0) return nullptr;
  // Makes room for all cells at the first request and changes nothing later. The Ref in this list
  // keeps the sprite even after it has left the layer, so the cell gets no second one and stays
  // out of bulk drawing.
  tiles_.resize(file_->layers[index_].gids.size());
  Ref<Tile>& tile = tiles_[indexOf(cell)];
  if (!tile) {
    tile = make<Tile>(this, frameOf(gid), rectOf(cell).origin(), flipAt(cell));
    addChild(tile);
  }
  return tile;
}

Rect TileLayer::rectOf(Cell cell) const {
  const Size tile = file_->tileSize;
  // With 10 rows of tiles 32 high, row 0 starts at y 288 and row 9 at y 0.
  return Rect::at({cell.column * tile.width, (rows() - 1 - cell.row) * tile.height}, tile);
}

Frame TileLayer::frameOf(int gid) const {
  const int set = file_->tileSetOf(gid);
  return {pictures_[set], file_->tileSets[set].rectOf(gid), {}};
}

Cell TileLayer::nearestCell(Vec2 local) const {
  const Size tile = file_->tileSize;
  const auto step = [](float tiles, int count) {
    // Clamped before the cast, for a far-off view could exceed an int. With 20 columns of width
    // 32, x 100 gives 3, 5000 gives 19 and -40 gives 0.
    return tiles > 0 ? static_cast<int>(std::min(tiles, static_cast<float>(count - 1))) : 0;
  };
  return {step(local.x / tile.width, columns()), rows() - 1 - step(local.y / tile.height, rows())};
}

bool TileLayer::drawsInBulk(Cell cell) const {
  const Tile* tile = tiles_.empty() ? nullptr : tiles_[indexOf(cell)].get();
  return tile ? tile->isUntouched() : gidAt(cell) != 0;
}

void TileLayer::draw(Renderer& renderer, const Transform& toWorld) {
  // The screen brought into the layer's space, so that only the cells near it are visited. Its top
  // edge gives the first row, because rows count downwards.
  const Rect view = toWorld.inverse().enclose(Rect::at({}, visibleSize()));
  const Cell first = nearestCell({view.left(), view.top()});
  const Cell last = nearestCell({view.right(), view.bottom()});
  const Color tint = drawColor();
  for (int row = first.row; row <= last.row; ++row) {
    for (Cell cell{first.column, row}; cell.column <= last.column; ++cell.column) {
      if (!drawsInBulk(cell)) continue;
      const Rect rect = rectOf(cell);
      const Flip flip = flipAt(cell);
      const int gid = gidAt(cell);
      const int set = file_->tileSetOf(gid);
      renderer.drawPicture(flip == Flip::None ? toWorld : toWorld * flipping(flip, rect), rect,
                           *pictures_[set], file_->tileSets[set].rectOf(gid), tint);
    }
  }
}

TileMap* TileMap::create(std::string_view file) {
  const auto contents = assets().tmx(file);
  if (!contents) return nullptr;
  TileSetPictures pictures;
  for (const TmxFile::TileSet& set : contents->tileSets) {
    Texture* picture = assets().texture(set.pictureBeside(file));
    if (!picture) return nullptr;
    // Kept in the order of `tileSets`, since `tileSetOf` gives one index for both lists.
    pictures.emplace_back(picture);
  }
  return make<TileMap>(contents, pictures);
}

TileMap::TileMap(std::shared_ptr<const TmxFile> file, const TileSetPictures& pictures)
    : file_(std::move(file)) {
  Node::setSize(file_->size());
  for (int index = 0; index < std::ssize(file_->layers); ++index) {
    Node::addChild(layers_.emplace_back(make<TileLayer>(file_, index, pictures)), index);
  }
}

TileLayer* TileMap::layer(std::string_view name) const {
  const auto found = std::ranges::find_if(layers_, [&](TileLayer* layer) { return layer->name() == name; });
  return found == layers_.end() ? nullptr : found->get();
}

std::string_view TileMap::tileProperty(int gid, std::string_view name) const {
  const TmxFile::Property* property = file_->property(gid, name);
  // The view looks into the file's own text, so it is good only while the file is held.
  return property ? std::string_view(property->value) : std::string_view();
}

bool TileMap::isTileMarked(int gid, std::string_view name) const {
  const TmxFile::Property* property = file_->property(gid, name);
  return property && property->isSet();
}

}  // namespace engine
