#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// Adds the hand that demonstrates a gesture. Its position is its fingertip.
inline GameObject* addFinger(Node* parent, int z, Vec2 tip) {
  auto* finger = GameObject::create("Finger.png", parent, z);
  finger->setAnchor({0.26f, 0.9f});
  finger->setPosition(tip);
  return finger;
}

}  // namespace game
