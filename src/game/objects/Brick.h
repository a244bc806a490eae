#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// A plain brick, which bumps when the hero jumps into it. The stage gives it its body.
class Brick : public GameObject {
 public:
  static Brick* create() { return make<Brick>(); }
  bool init() override;

  void shakeIfNeeded();
};

/// The jolt of a knocked brick: out by `distance` and back to `place`.
Action brickBump(Vec2 place, float distance);

}  // namespace game
