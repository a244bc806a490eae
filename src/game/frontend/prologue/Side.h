#pragma once

namespace game {

/// The two duellists: the hero stands on the left, and the monster, who is the king, on the right.
enum class Side { Hero, Monster };

/// The sign of x on the way from the middle of the screen to that side.
constexpr float outwards(Side side) {
  return side == Side::Hero ? -1 : 1;
}

}  // namespace game
