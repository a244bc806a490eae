#pragma once

#include "game/objects/Player.h"

namespace game {

/// A hero who does not jump: he turns his own gravity over, and falls to the ceiling or back. The sign of his
/// vertical scale says which way up he is.
class VVPlayer : public Player {
 public:
  static VVPlayer* create() { return make<VVPlayer>(); }

  /// Does nothing unless he is alive and stands on something.
  void jump() override;
};

}  // namespace game
