/*
 * Stretches one picture into a plank and keeps its turning point at a fixed distance from the left
 * end.
 */
#include "game/stages/common/Bridge.h"

namespace game {

MyScale9Sprite* makeBridge(float length) {
  auto* bridge = MyScale9Sprite::create("Bridge.png", {6, 6, 62, 4});
  setBridgeLength(bridge, length);
  return bridge;
}

void setBridgeLength(MyScale9Sprite* bridge, float length) {
  bridge->setSize({length, bridge->height()});
  // Anchors are fractions, so each length needs its own: 6 / 684 is about 0.009.
  bridge->setAnchor({kBridgeFoot / length, 0.5f});
}

}  // namespace game
