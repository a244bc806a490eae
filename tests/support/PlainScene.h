#pragma once

#include "support/Pilot.h"

namespace game {

/// Replaces whatever is running by an empty white scene, on which a widget can be tried alone.
inline Scene* openPlainScene(Pilot& pilot) {
  Scene* scene = Scene::create();
  scene->addChild(ColorLayer::create(kWhite), -1);
  director().replaceScene(scene);
  pilot.frames();
  return scene;
}

/// Adds `node` to the running scene.
template <class T>
T* put(T* node, Vec2 position = {}, int z = 0) {
  node->setPosition(position);
  director().runningScene()->addChild(node, z);
  return node;
}

}  // namespace game
