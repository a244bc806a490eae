#pragma once

#include <span>

#include "game/stages/common/TrapStageLayer.h"

// The clouds and lawn props of a stage whose screens do not scroll. Its map holds them too, for the pictures
// that show it; in play the stage plants them itself, so that no edge of a screen cuts one, whatever its
// width.

namespace game {

struct ScenicProp {
  std::string_view picture;
  /// Its left-bottom corner, in tiles, as on the map.
  Vec2 tile;
};

/// Where a prop that would begin at `left` stands: one that `edge` would cut moves the least that shows it
/// whole on one side or the other.
float uncutLeft(float left, float width, float edge);

/// Hides the map's clouds and lawn props, and plants `props` in their place, each kept clear of every one of
/// `edges`, which are x on the map.
void plantScenery(TrapStageLayer& stage, std::span<const ScenicProp> props,
                  std::initializer_list<float> edges);

}  // namespace game
