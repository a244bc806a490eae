// The platform stage's map, and what stages build on it.

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/Assets.h"
#include "game/objects/B2Util.h"
#include "game/objects/PhysicsWorld.h"
#include "game/stage/PlatformStageLayer.h"
#include "game/stage/PlatformStageScene.h"
#include "game/util/StringUtil.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

/// A brick fills four cells: the tile of its left-bottom one stands for it, and the others only hold its
/// place.
constexpr int kBrickGid = 268;
constexpr std::array kBrickFillerGids{235, 236, 269};
constexpr float kGroundPieceSize = 48;
/// Each tile of the ground that stands has a body, which Box2D goes through on every step, some 10 ns each: a
/// frame's logic has 50 µs in all, and the busiest stage takes some 30 µs of it. The largest ground has
/// 1,112.
constexpr int kMostStandingTiles = 2048;

// Across, a layer moves scrollRatio of the map's way: 90 px for the map's 100 at 0.9. Up and down
// it keeps pace with the map.
struct Scenery {
  std::string_view layerName;
  int z;
  float scrollRatio;
};
constexpr std::array<Scenery, 3> kScenery{
    {{"Cloud", 6, 0.9f}, {"StaticDecMass2", 5, 0.95f}, {"BackDec", 4, 0.95f}}};

}  // namespace

bool PlatformStageLayer::initStaticMap() {
  map_ = TileMap::create(getTileMapFileName());
  if (!map_) return false;
  if (map_->tileSize() != Size{kTileSize, kTileSize}) {
    // The ground, the props and every gag stand on cells of one size.
    assets().noteFailure(getTileMapFileName(),
                         fmt::format("its tiles are {} × {}, where a stage's are {} × {}",
                                     map_->tileSize().width, map_->tileSize().height, kTileSize, kTileSize));
    return false;
  }
  paraRoot_ = ParallaxNode::create();
  addChild(paraRoot_, 5);
  paraRoot_->addPlane(map_, 10, {1, 1});
  for (const auto& [name, z, ratio] : kScenery) {
    if (TileLayer* layer = map_->layer(name)) paraRoot_->addPlane(layer, z, {ratio, 1});
  }
  if (!buildGround()) return false;
  makeLeftRightBound();
  return true;
}

bool PlatformStageLayer::buildGround() {
  TileLayer* ground = getPlatformTiles();
  if (!ground) return true;
  // Counted before the first body is made, so a map that is refused here leaves no ground in the
  // world.
  if (const int standing = countStandingTiles(*ground); standing > kMostStandingTiles) {
    assets().noteFailure(
        getTileMapFileName(),
        fmt::format(R"(layer "{}" has {} tiles that stand, more than the {} that a stage carries)",
                    ground->name(), standing, kMostStandingTiles));
    return false;
  }
  for (int column = 0; column < ground->columns(); ++column) {
    for (int row = 0; row < ground->rows(); ++row) buildTile(*ground, {column, row});
  }
  return true;
}

int PlatformStageLayer::countStandingTiles(const TileLayer& ground) const {
  int standing = 0;
  for (int row = 0; row < ground.rows(); ++row) {
    for (int column = 0; column < ground.columns(); ++column) standing += stands(ground.gidAt({column, row}));
  }
  return standing;
}

bool PlatformStageLayer::stands(int gid) const {
  const bool isFiller = std::ranges::find(kBrickFillerGids, gid) != kBrickFillerGids.end();
  // A brick stands whatever its marks, and its four cells count as one. buildTile must make bodies
  // for just these tiles, or the limit in buildGround would count something else.
  return gid == kBrickGid || (gid != 0 && !isFiller && !map_->isTileMarked(gid, "ignore"));
}

void PlatformStageLayer::buildTile(TileLayer& ground, Cell cell) {
  const int gid = ground.gidAt(cell);
  if (gid == 0) return;
  // The ground may be offset within the map, as its layer or a group of layers has it in the map editor.
  const Vec2 corner = ground.position() + tiles(cell.column, ground.rows() - 1 - cell.row);
  // Rows count from the top and pixels from the bottom: in a ground of 20 rows, row 19 has its
  // corner at the ground's own bottom and row 0 has it 19 tiles higher. The tile's picture is
  // hidden, as the brick's own object is drawn in its place.
  if (gid == kBrickGid) {
    ground.tileAt(cell)->setVisible(false);
    auto* brick = GameObject::create("Brick.png", map_, 1);
    brick->texture()->setSmooth(false);
    brick->setFlip(ground.flipAt(cell));
    brick->setLeftBottomPostion(corner);
    brick->createBox2dObjectWithEdgeShape(getWorld());
    brick->setType(ObjectType::MapBrick);
  } else if (std::ranges::find(kBrickFillerGids, gid) != kBrickFillerGids.end()) {
    ground.tileAt(cell)->setVisible(false);
  } else if (stands(gid)) {
    Sprite* tile = ground.tileAt(cell);
    tile->setTag(stageTagOf(tile));
    b2Body* body =
        B2Util::createBodyWithEdgeShape(getWorld(), corner + tiles(0.5f, 0.5f), {kTileSize, kTileSize});
    world_->attach(body, tile);
    // dropTile finds the body here, and asks for exactly a b2Body*. Bricks, fillers and ignored
    // tiles are given none.
    tile->userData = body;
  }
}

void PlatformStageLayer::makeLeftRightBound() {
  const auto addBound = [this](float x) {
    // Twice the map's height, so that a jump above the map's top still meets a wall. The left one
    // covers x from 0 to 2, the right one the 2 px beyond the map's edge.
    auto* wall = SensorObject::createWithPolyShapeWithLeftBottom(getWorld(), {x, 0, 2, 2 * map_->height()});
    wall->setSensor(false);
    addChild(wall, 1);
    return wall;
  };
  leftBound_ = addBound(0);
  rightBound_ = addBound(map_->width());
}

void PlatformStageLayer::dropTile(Sprite* tile) {
  // any_cast on a pointer gives null for an empty value or another type, so such a tile is left
  // alone. A body that is already dynamic is passed over too, which keeps a tile from entering
  // fallingTiles_ twice.
  b2Body* const* body = tile ? std::any_cast<b2Body*>(&tile->userData) : nullptr;
  if (!body || (*body)->GetType() == b2_dynamicBody) return;
  B2Util::setBodyType(*body, BodyType::Dynamic);
  fallingTiles_.push_back({*body, tile});
}

void PlatformStageLayer::addSaveSensorT(float x, Vec2 point) {
  addSaveSensorT({x, 0, 1, 30}, point);
}

void PlatformStageLayer::addSaveSensorT(Rect area, Vec2 point) {
  auto* sensor = SensorObject::createWithPolyShapeWithLeftBottomT(getWorld(), area);
  sensor->onTrigger = [this, start = tiles(point.x, point.y)] {
    std::optional<Vec2>& respawnPoint = getParentPlatformStageScene()->respawnPoint;
    // Only a start further right replaces the old one: after 500, a sensor for 300 changes
    // nothing, so walking back loses no progress. The point is kept in the scene, where the next
    // attempt finds it.
    if (!respawnPoint || start.x > respawnPoint->x) respawnPoint = start;
  };
  map_->addChild(sensor, 30);
}

std::vector<GameObject*> PlatformStageLayer::makeDynamicGroundT(Rect rect, std::string_view image,
                                                                bool fadeIn) {
  auto* batch = SpriteBatch::create(image);
  map_->addChild(batch, 10);
  std::vector<GameObject*> pieces;
  // Fractions of the width and height are dropped. Pieces go column by column from the bottom, so
  // in a 2 × 3 ground the one at column 1, row 2 has index 1 * 3 + 2 = 5 in the result.
  for (int i = 0; i < static_cast<int>(rect.width); ++i) {
    for (int j = 0; j < static_cast<int>(rect.height); ++j) {
      GameObject* piece = pieces.emplace_back(GameObject::createWithTexture(batch->texture()));
      piece->setLeftBottomPostion(tiles(rect.x, rect.y) + Vec2{i, j} * kGroundPieceSize);
      piece->setType(ObjectType::MapBrick);
      piece->createBox2dObjectWithEdgeShape(getWorld());
      batch->addChild(piece, 10);
      applyUpdate(piece);
      // The body is already in the world when the fade begins.
      if (fadeIn) fadeInFromNothing(piece, 0.5f);
    }
  }
  return pieces;
}

void PlatformStageLayer::makeHillWithLeftBottomT(int number, float x, float y) {
  // Other numbers make nothing. The hill is a picture only, with no body made for it here.
  if (number < 1 || number > 3) return;
  GameObject::create(fillIn("Hill_%d.png", number), map_, 1)->setLeftBottomPostion(tiles(x, y));
}

b2Body* PlatformStageLayer::makePlatformObject(Vec2 position, Size size) {
  return B2Util::createBodyWithPolyShape(getWorld(), position, size);
}

void PlatformStageLayer::setTileMapRectVisible(bool visible, std::string_view layerName, Rect cells) {
  TileLayer* layer = map_->layer(layerName);
  if (!layer) return;
  const Cell first{static_cast<int>(cells.x), static_cast<int>(cells.y)};
  for (int i = 0; i < static_cast<int>(cells.width); ++i) {
    for (int j = 0; j < static_cast<int>(cells.height); ++j) {
      // Cells without a tile are passed over. With cells {3, 2, 2, 1} this covers columns 3 and 4
      // of row 2.
      if (Sprite* tile = layer->tileAt({first.column + i, first.row + j})) tile->setVisible(visible);
    }
  }
}

}  // namespace game
