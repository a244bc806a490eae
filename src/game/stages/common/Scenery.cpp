#include "game/stages/common/Scenery.h"

namespace game {
namespace {

/// Behind everything else on the map.
constexpr int kSceneryZ = -1;

}  // namespace

float uncutLeft(float left, float width, float edge) {
  if (left >= edge || left + width <= edge) return left;
  return edge - left >= width / 2 ? edge - width : edge;
}

void plantScenery(TrapStageLayer& stage, std::span<const ScenicProp> props,
                  std::initializer_list<float> edges) {
  for (const std::string_view layer : {"Cloud", "StaticDec"}) {
    if (TileLayer* drawn = stage.getMap()->layer(layer)) drawn->setVisible(false);
  }
  for (const auto& [picture, tile] : props) {
    GameObject* prop = GameObject::create(picture, stage.getMap(), kSceneryZ);
    const Vec2 corner = tiles(tile.x, tile.y);
    float left = corner.x;
    for (const float edge : edges) left = uncutLeft(left, prop->width(), edge);
    prop->setLeftBottomPostion({left, corner.y});
  }
}

}  // namespace game
