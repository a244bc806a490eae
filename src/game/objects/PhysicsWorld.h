#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <unordered_map>
#include <vector>

#include "game/Prelude.h"

namespace game {

/// A Box2D world whose bodies and nodes cannot dangle: a body keeps its node alive, and a game object loses
/// its `body` and `world` when either goes.
class PhysicsWorld : public b2World {
 public:
  /// In metres a second squared.
  explicit PhysicsWorld(Vec2 gravity) : b2World({gravity.x, gravity.y}) {}
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  /// Reports no contacts.
  ~PhysicsWorld();

  /// Makes `node` the user data of `body`.
  void attach(b2Body* body, Sprite* node);

  /// Ends the body's contacts at once, and their listeners hear of it. From inside a contact callback, that
  /// waits until Box2D has finished. Null is ignored.
  void DestroyBody(b2Body* body);
  void Step(float dt, int velocityIterations, int positionIterations);

 private:
  void disown(b2Body* body);
  void destroyDoomedBodies();

  std::unordered_map<b2Body*, Ref<Sprite>> nodes_;
  std::vector<b2Body*> doomed_;
  bool isDestroying_ = false;
};

}  // namespace game
