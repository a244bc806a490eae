// Maps: a TMX file, turned into tile layers on the built tile sets, drawn once and searched cell by cell.

#include "Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TileMap.h"
#include "engine/storage/Assets.h"
#include "engine/storage/TmxFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::startEngine();
  const std::filesystem::path file = fuzz::inputFile(data, size, "map.tmx");
  // The built tile set lies beside the map, where a map names its picture.
  std::error_code error;
  std::filesystem::create_symlink(fuzz::builtAssets() / "Tiles.png", file.parent_path() / "Tiles.png", error);
  // Read afresh: the assets keep a map by its name.
  const std::shared_ptr<const engine::TmxFile> tmx = engine::TmxFile::load(file);
  if (!tmx) return 0;
  engine::TileSetPictures pictures;
  for (const engine::TmxFile::TileSet& set : tmx->tileSets) {
    pictures.emplace_back(engine::assets().texture(set.pictureBeside(file)));
    if (!pictures.back()) return 0;
  }
  auto* map = engine::make<engine::TileMap>(tmx, pictures);
  engine::director().runningScene()->addChild(map);
  for (const engine::Ref<engine::Node>& child : map->children()) {
    auto* tiles = dynamic_cast<engine::TileLayer*>(child.get());
    (void)map->layer(tiles->name());
    for (int row = -1; row <= tiles->rows(); ++row) {
      for (int column = -1; column <= tiles->columns(); ++column) {
        const int gid = tiles->gidAt({column, row});
        if (gid == 0) continue;
        (void)map->tileProperty(gid, "type");
        (void)map->isTileMarked(gid, "ignore");
        // Every other tile is made a sprite of its own, which draws apart from the rest.
        if ((row + column) % 2 == 0) tiles->tileAt({column, row})->setVisible(row % 3 != 0);
      }
    }
  }
  engine::director().step();
  map->removeFromParent();
  engine::assets().takeMissing();
  return 0;
}
