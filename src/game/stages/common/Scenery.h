#pragma once

#include <initializer_list>
#include <span>

#include "game/stages/common/TrapStageLayer.h"
#include "game/util/Planting.h"

// The clouds and lawn props of a stage whose screens do not scroll. Its map holds them too, for the pictures
// that show it; in play the stage plants them itself, so that no edge of a screen cuts one, whatever its
// width.

namespace game {

struct ScenicProp {
  std::string_view picture;
  /// Its left-bottom corner, in tiles, as on the map.
  Vec2 tile;
};

/// Hides the map's clouds and lawn props, and plants these in their place. The clouds drift across the map's
/// sky as its own did, slower than the map when the view slides. `screens` are the stretches of the map that
/// the stage shows, each with its left end at the screen's left; none cuts a cloud or a prop.
void plantScenery(TrapStageLayer& stage, std::span<const ScenicProp> clouds, std::span<const ScenicProp> lawn,
                  std::initializer_list<Span> screens);

}  // namespace game
