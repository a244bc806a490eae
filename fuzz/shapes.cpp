// Physics shapes: a property list of bodies, each given to an object that then falls onto the ground.

#include <box2d/box2d.h>

#include "Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Assets.h"
#include "game/objects/B2Util.h"
#include "game/objects/GameObject.h"
#include "game/objects/PhysicsWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr float kStep = 1.0f / 60;
  fuzz::startEngine();
  const std::string file = fuzz::inputFile(data, size, "shapes.plist");
  engine::Scene* scene = engine::director().runningScene();
  {
    // The stages' gravity, and ground a little way under the bodies.
    game::PhysicsWorld world({0, -45});
    game::B2Util::createBodyWithEdgeShape(&world, {0, -64}, {800, 32});
    const engine::PropertyList shapes = engine::PropertyList::load(file);
    for (const auto& [name, body] : shapes["bodies"].entries()) {
      game::GameObject* object = game::GameObject::create();
      object->setPosition({400, 240});
      scene->addChild(object);
      object->createBox2dObjectWithPList(&world, file, name);
      object->setBodyType(game::BodyType::Dynamic);
    }
    for (int step = 0; step < 30; ++step) {
      world.Step(kStep, 6, 1);
      for (const engine::Ref<engine::Node>& child : scene->children()) {
        static_cast<game::GameObject*>(child.get())->updatePostion(kStep);
      }
    }
    scene->removeAllChildren();
  }
  engine::director().step();
  engine::assets().takeMissing();
  return 0;
}
