/*
 * Builds sensor areas from a rectangle given by its left-bottom corner. The tile versions convert
 * to pixels and call the pixel versions, which share makeSensor.
 */
#include "game/objects/SensorObject.h"

#include "game/util/Units.h"

namespace game {
namespace {

template <class BuildBody>
SensorObject* makeSensor(Rect area, BuildBody buildBody) {
  auto* sensor = make<SensorObject>();
  // The builders place the body at the node's position, so the node visits the middle first: an
  // area at (10, 20) of size 40 by 60 gives (30, 50). The body stays there when the node goes
  // back.
  sensor->setPosition(area.middle());
  buildBody(*sensor);
  sensor->setPosition({});
  // No parent is set here; the world holds the reference that keeps the sensor alive.
  return sensor;
}

Rect toPixelRect(Rect area) {
  return tiles(area.x, area.y, area.width, area.height);
}

}  // namespace

SensorObject* SensorObject::createWithPolyShapeWithLeftBottom(PhysicsWorld* world, Rect area) {
  return makeSensor(area,
                    [&](GameObject& sensor) { sensor.createBox2dObjectWithPolyShape(world, area.size()); });
}

SensorObject* SensorObject::createWithEdgeShapeWithLeftBottom(PhysicsWorld* world, Rect area) {
  return makeSensor(area,
                    [&](GameObject& sensor) { sensor.createBox2dObjectWithEdgeShape(world, area.size()); });
}

SensorObject* SensorObject::createWithPolyShapeWithLeftBottomT(PhysicsWorld* world, Rect area) {
  return createWithPolyShapeWithLeftBottom(world, toPixelRect(area));
}

SensorObject* SensorObject::createWithEdgeShapeWithLeftBottomT(PhysicsWorld* world, Rect area) {
  return createWithEdgeShapeWithLeftBottom(world, toPixelRect(area));
}

}  // namespace game
