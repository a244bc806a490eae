#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// An invisible area whose function runs once, in the frame after the hero enters it. Clearing `isTriggered`
/// arms it again; made solid, it is a wall. The node itself stays at (0, 0).
class SensorObject : public GameObject {
 public:
  /// The area is in pixels, or in tiles for the names that end in T.
  static SensorObject* createWithPolyShapeWithLeftBottom(PhysicsWorld* world, Rect area);
  static SensorObject* createWithEdgeShapeWithLeftBottom(PhysicsWorld* world, Rect area);
  static SensorObject* createWithPolyShapeWithLeftBottomT(PhysicsWorld* world, Rect area);
  static SensorObject* createWithEdgeShapeWithLeftBottomT(PhysicsWorld* world, Rect area);

  SensorObject() { setType(ObjectType::Sensor); }
  bool getSensor() const override { return true; }

  std::function<void()> onTrigger;
};

}  // namespace game
