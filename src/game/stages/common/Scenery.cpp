#include "game/stages/common/Scenery.h"

#include <vector>

#include "engine/scene/ParallaxNode.h"
#include "engine/scene/TileMap.h"

namespace game {
namespace {

/// Behind everything else on the map.
constexpr int kLawnZ = -1;

/// The map's drawn sky, emptied of its clouds so that it carries the planted ones; the map itself where it
/// has none.
Node* emptySky(TrapStageLayer& stage) {
  TileLayer* sky = stage.getMap()->layer("Cloud");
  if (!sky) return stage.getMap();
  for (int column = 0; column < sky->columns(); ++column) {
    for (int row = 0; row < sky->rows(); ++row) {
      if (Sprite* cloud = sky->tileAt({column, row})) cloud->setVisible(false);
    }
  }
  return sky;
}

/// What each of `screens`, stretches of the map, shows of `plane`, which moves by its own share of the map's
/// slide.
std::vector<Span> shownOf(const TrapStageLayer& stage, const Node* plane,
                          std::initializer_list<Span> screens) {
  const float ratio = stage.getParaRoot()->ratioOf(plane).x;
  std::vector<Span> shown;
  for (const Span& screen : screens) {
    const float left = screen.from * ratio;
    shown.push_back({left, left + screen.to - screen.from});
  }
  return shown;
}

void plant(TrapStageLayer& stage, Node* plane, int z, std::span<const ScenicProp> props,
           std::initializer_list<Span> screens) {
  const std::vector<Span> views = shownOf(stage, plane, screens);
  for (const auto& [picture, tile] : props)
    plantUncut(GameObject::create(picture, plane, z), tiles(tile.x, tile.y), views);
}

}  // namespace

void plantScenery(TrapStageLayer& stage, std::span<const ScenicProp> clouds, std::span<const ScenicProp> lawn,
                  std::initializer_list<Span> screens) {
  plant(stage, emptySky(stage), 0, clouds, screens);
  if (TileLayer* drawn = stage.getMap()->layer("StaticDec")) drawn->setVisible(false);
  plant(stage, stage.getMap(), kLawnZ, lawn, screens);
}

}  // namespace game
