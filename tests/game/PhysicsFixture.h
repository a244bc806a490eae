/*
 * Steps a Box2D world once per engine frame and passes its contact events to callbacks that a test
 * can replace. Tests fill the world with plain objects, a player-like box and ground tiles.
 */
#pragma once

#include <box2d/box2d.h>

#include "game/objects/B2Util.h"
#include "game/objects/GameObject.h"
#include "game/objects/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace game {

/// A bare world with the stages' gravity, whose contact callbacks a test can set.
class PhysicsFixture : public EngineFixture, private b2ContactListener {
 protected:
  using Callback = std::function<void(b2Contact*)>;
  static constexpr float kStep = 1.0f / kFramesPerSecond;

  PhysicsFixture() { world->SetContactListener(this); }

  GameObject* addObject(Vec2 position, Size size) {
    GameObject* object = add(GameObject::create(), position);
    object->setSize(size);
    return object;
  }
  /// A box like the player's.
  GameObject* addHero(Vec2 position) {
    GameObject* hero = addObject(position, {20, 48});
    hero->setType(ObjectType::Player);
    hero->createBox2dObjectWithPolyShape(world.get());
    hero->setBodyType(BodyType::Dynamic);
    // Box2D by default mixes two frictions as the root of their product, so zero here means none
    // against any surface.
    hero->setFriction(0);
    return hero;
  }
  /// Ground, as a map makes it.
  b2Body* addTile(float column, float row) {
    // The half moves from the tile's corner to its centre: column 3, row 2 is placed at 3.5, 2.5
    // tiles.
    Sprite* tile = add(Sprite::create(), tiles(column + 0.5f, row + 0.5f));
    b2Body* body = B2Util::createBodyWithEdgeShape(world.get(), tile->position(), {kTileSize, kTileSize});
    world->attach(body, tile);
    return body;
  }

  std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(Vec2{0, -45});
  // Does nothing by default, because calling an empty std::function would throw.
  Callback onBegin = [](b2Contact*) {};
  Callback onEnd = onBegin;
  Callback onPreSolve = onBegin;

 private:
  void afterStep() override {
    if (!world) return;
    world->Step(kStep, 6, 1);
    // Comes after the step, so the objects work with this frame's result.
    for (GameObject* object : findAll<GameObject>()) object->updatePostion(kStep);
  }
  // Runs inside Step, while the world is locked: a callback must not create or destroy bodies.
  void BeginContact(b2Contact* contact) override { onBegin(contact); }
  void EndContact(b2Contact* contact) override { onEnd(contact); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override { onPreSolve(contact); }
};

}  // namespace game
