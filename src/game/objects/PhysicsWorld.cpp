/*
 * Delays the destruction of bodies until Box2D allows it. DestroyBody cuts the game object loose
 * at once and queues the body; the queue is emptied right away, or after the step if the world is
 * locked.
 */
#include "game/objects/PhysicsWorld.h"

#include <algorithm>

#include "game/objects/B2Util.h"
#include "game/objects/GameObject.h"

namespace game {

PhysicsWorld::~PhysicsWorld() {
  for (const auto& entry : nodes_) disown(entry.first);
}

void PhysicsWorld::attach(b2Body* body, Sprite* node) {
  body->GetUserData().pointer = B2Util::toUserData(node);
  nodes_[body] = node;
}

void PhysicsWorld::DestroyBody(b2Body* body) {
  if (!body || std::ranges::count(doomed_, body) > 0) return;
  disown(body);
  doomed_.push_back(body);
  if (!IsLocked() && !isDestroying_) destroyDoomedBodies();
}

void PhysicsWorld::Step(float dt, int velocityIterations, int positionIterations) {
  b2World::Step(dt, velocityIterations, positionIterations);
  destroyDoomedBodies();
}

// An object that already has a newer body keeps it.
void PhysicsWorld::disown(b2Body* body) {
  GameObject* object = asGameObject(B2Util::nodeOf(body));
  if (!object || object->body != body) return;
  object->body = nullptr;
  object->world = nullptr;
}

void PhysicsWorld::destroyDoomedBodies() {
  isDestroying_ = true;
  while (!doomed_.empty()) {  // The listeners may doom more.
    b2Body* body = doomed_.front();
    // The map may hold the last reference to the node, which the listeners still need during the
    // destruction.
    if (Sprite* node = B2Util::nodeOf(body)) keepForFrame(node);
    nodes_.erase(body);
    b2World::DestroyBody(body);
    // Removed last, so that a listener that dooms the same body again is turned away by the check
    // in DestroyBody.
    doomed_.erase(doomed_.begin());
  }
  isDestroying_ = false;
}

}  // namespace game
