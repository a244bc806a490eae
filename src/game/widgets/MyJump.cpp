/*
 * Moves a node along half a parabola: steadily sideways, with the vertical part eased according to
 * its direction.
 */
#include "game/widgets/MyJump.h"

namespace game {

Action MyJump::create(float seconds, Vec2 endPoint) {
  return moveAlong(seconds, [endPoint](Vec2 start) -> Path {
    return [delta = endPoint - start](float t) {
      // At half time a rise has covered 0.75 of its height, but a fall only 0.25.
      const float climbed = delta.y > 0 ? t * (2 - t) : t * t;
      return Vec2{delta.x * t, delta.y * climbed};
    };
  });
}

}  // namespace game
