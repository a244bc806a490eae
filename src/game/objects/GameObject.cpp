/*
 * Ties a sprite to a Box2D body and keeps the two in step. The builders share one path:
 * destroyBody drops the old body, B2Util makes a new one at the node's position, and adoptBody
 * stores it, attaches the node and applies the starting type and sensor flag. After that,
 * updatePostion either copies the body's place to the node or steers the body after the node, as
 * nodeFollowsBody says. The scheduled update is separate: it syncs the children's opacity, runs
 * the custom function and renews the steady speeds, without calling updatePostion.
 */
#include "game/objects/GameObject.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "game/objects/B2Util.h"
#include "game/objects/GB2ShapeCache.h"
#include "game/objects/PhysicsWorld.h"
#include "game/util/MiscUtil.h"
#include "game/util/SpriteUtil.h"

namespace game {

namespace {

/// A node turns clockwise in degrees, a body anticlockwise in radians.
float bodyAngleOf(const Node& node) {
  // A node turned by 90 degrees gives about -1.57.
  return -toRadians(node.rotation());
}

}  // namespace

// If the picture fails, this returns before the object gets a parent. myInit runs after
// initWithFile, so its smooth filtering replaces the sharp one set there.
GameObject* GameObject::create(std::string_view file, Node* parent, int z, bool visible) {
  auto* object = make<GameObject>();
  if (!object->initWithFile(file)) return nullptr;
  object->myInit();
  object->setVisible(visible);
  if (parent) parent->addChild(object, z);
  return object;
}

GameObject* GameObject::createWithTexture(Texture* texture) {
  if (!texture) return nullptr;
  auto* object = make<GameObject>();
  object->setFrame(Frame::whole(texture));
  return object;
}

GameObject::GameObject() {
  setType(ObjectType::Default);
}

bool GameObject::initWithFile(std::string_view file) {
  if (!setPicture(file)) return false;
  texture()->setSmooth(false);
  return true;
}

bool GameObject::myInit() {
  if (texture()) texture()->setSmooth(true);
  if (needSyncChildOpacity) safeScheduleUpdate();
  return true;
}

void GameObject::mySetSpriteFrame(std::string_view file) {
  setFrame(SpriteUtil::createSpriteFrame(file));
}

// destroyBody must come first in each builder: it needs the old body and world pointers, which
// adoptBody overwrites.
void GameObject::createBox2dObjectWithPolyShape(PhysicsWorld* newWorld, Size size, Vec2 offset) {
  destroyBody();
  adoptBody(newWorld, B2Util::createBodyWithPolyShape(newWorld, position(), sizeOrBox(size), offset));
}

void GameObject::createBox2dObjectWithEdgeShape(PhysicsWorld* newWorld, Size size) {
  destroyBody();
  adoptBody(newWorld, B2Util::createBodyWithEdgeShape(newWorld, position(), sizeOrBox(size)));
}

void GameObject::createBox2dObjectWithCircleShape(PhysicsWorld* newWorld) {
  destroyBody();
  adoptBody(newWorld, B2Util::createBodyWithCircleShape(newWorld, position(), box().size()));
}

// The fixtures go on before adoptBody, because setSensor in there marks just the fixtures that the
// body already has.
void GameObject::createBox2dObjectWithPList(PhysicsWorld* newWorld, std::string_view plistFile,
                                            std::string_view shapeName) {
  destroyBody();
  GB2ShapeCache* cache = GB2ShapeCache::sharedGB2ShapeCache();
  cache->addShapesWithFile(plistFile);
  b2Body* newBody = B2Util::createBody(newWorld, position());
  cache->addFixturesToBody(newBody, shapeName);
  adoptBody(newWorld, newBody);
}

// A second call returns at once, since destroyBody has cleared both pointers. A node without a
// body keeps its visibility and its update.
void GameObject::destroy() {
  if (!world || !body) return;
  destroyBody();
  safeUnScheduleUpdate();
  setVisible(false);
}

void GameObject::setSensor(bool sensor) {
  if (!body) return;
  for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    fixture->SetSensor(sensor);
  }
}

void GameObject::setFriction(float friction) {
  if (!body) return;
  for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    fixture->SetFriction(friction);
  }
  // Box2D mixes the friction of two fixtures when their contact is created and keeps the result,
  // so existing contacts must be told to mix it again.
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->contact->ResetFriction();
}

void GameObject::setGravityScale(float scale) {
  if (body) body->SetGravityScale(scale);
}

void GameObject::setBodyType(BodyType type) {
  B2Util::setBodyType(body, type);
}

void GameObject::setFixedRotation(bool fixed) {
  B2Util::setFixedRotation(body, fixed);
}

// Moves the body to the node at once, whatever nodeFollowsBody says. The body's speed stays as it
// was.
void GameObject::forceUpdateBox2dTransformByNode() {
  if (body) body->SetTransform(toMetres(position()), bodyAngleOf(*this));
}

void GameObject::moveWithBody(Vec2 centre) {
  setPosition(centre);
  forceUpdateBox2dTransformByNode();
}

Vec2 GameObject::getSpeed() const {
  return body ? Vec2{body->GetLinearVelocity().x, body->GetLinearVelocity().y} : Vec2{};
}

void GameObject::setSpeed(Vec2 speed) {
  if (body) body->SetLinearVelocity({speed.x, speed.y});
}

// The field is optional, so a steady speed of 0 counts as set and holds the body still on this
// axis.
void GameObject::setNeedToUpdateSpeedX(float speed) {
  steadySpeedX_ = speed;
  safeScheduleUpdate();
}

void GameObject::setNeedToUpdateSpeedY(float speed) {
  steadySpeedY_ = speed;
  safeScheduleUpdate();
}

// When the node leads, a dt of 0 is skipped because leadBody divides by it.
void GameObject::updatePostion(float dt) {
  if (!body) return;
  if (nodeFollowsBody) {
    followBody();
  } else if (dt != 0) {
    leadBody(dt);
  }
}

void GameObject::update(float dt) {
  Sprite::update(dt);
  if (needSyncChildOpacity) MiscUtil::setAllChildOpacity(this, opacity());
  if (const auto function = updateFunc) function(dt);  // A copy, since it may replace itself.
  // The steady speeds come last, so they win over what the function set on their axis. If the
  // function destroyed the body, setSpeed does nothing.
  if (steadySpeedX_) setSpeedX(*steadySpeedX_);
  if (steadySpeedY_) setSpeedY(*steadySpeedY_);
}

// An empty function clears the old one, but the update is scheduled all the same.
void GameObject::setUpdateFunc(std::function<void(float)> function) {
  updateFunc = nullptr;
  if (function) {
    // Shared, so that the copy which `update` calls is cheap, and what the function remembers is kept.
    updateFunc = [shared = std::make_shared<decltype(function)>(std::move(function))](float dt) {
      (*shared)(dt);
    };
  }
  safeScheduleUpdate();
}

void GameObject::setNeedSyncChildOpacity(bool sync) {
  needSyncChildOpacity = sync;
  if (sync) safeScheduleUpdate();
}

// The body must be stored before the last two calls, which act on it. Both getters are virtual:
// Player starts as dynamic, SensorObject as a sensor.
void GameObject::adoptBody(PhysicsWorld* newWorld, b2Body* newBody) {
  world = newWorld;
  body = newBody;
  world->attach(body, this);
  setBodyType(getInitBodyType());
  setSensor(getSensor());
}

// The world clears this object's body and world before it returns, even when the body itself must
// wait for the end of a step.
void GameObject::destroyBody() {
  if (world) world->DestroyBody(body);
}

// Tests the width alone: kBoundingBox has -1 there, while a width of 0 is taken as given.
Size GameObject::sizeOrBox(Size size) const {
  return size.width >= 0 ? size : box().size();
}

// With fixed rotation the angle is not copied, so the node may be turned on its own.
void GameObject::followBody() {
  setPosition(toPixels(body->GetPosition()));
  if (!body->IsFixedRotation()) setRotation(-toDegrees(body->GetAngle()));
}

void GameObject::leadBody(float dt) {
  const b2Vec2 gap = toMetres(position()) - body->GetPosition();
  setSpeed({gap.x / dt, gap.y / dt});
  if (!body->IsFixedRotation()) body->SetAngularVelocity((bodyAngleOf(*this) - body->GetAngle()) / dt);
}

}  // namespace game
