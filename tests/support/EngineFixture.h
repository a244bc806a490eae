#pragma once

#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Printers.h"

namespace engine {

/// An engine of 800 by 480 points with the built assets and an empty running scene. A leaked object fails the
/// test. Keep nodes in locals, in raw pointers or in members of the derived fixture.
class EngineFixture : public testing::Test, public Driver {
 protected:
  EngineFixture() { start(); }
  ~EngineFixture() override { stop(); }

  /// Adds `node` to the running scene, and returns it.
  template <class T>
  T* add(T* node, Vec2 position = {}, int z = 0) {
    node->setPosition(position);
    scene()->addChild(node, z);
    return node;
  }

  /// A new engine on the same settings, as after a new start of the process.
  void restart(float visibleWidth = 800, Renderer* renderer = nullptr) {
    stop();
    start(visibleWidth, renderer);
  }

 private:
  void start(float visibleWidth = 800, Renderer* renderer = nullptr) {
    startEngine({visibleWidth, 480}, renderer);
    director().setDesignSize({800, 480});
    director().replaceScene(Scene::create());
    director().step();
  }
  void stop() { EXPECT_EQ(stopEngine(), 0) << "objects have leaked"; }
};

}  // namespace engine
