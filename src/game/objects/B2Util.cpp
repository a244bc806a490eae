/*
 * Translates between the game's pixels and nodes and Box2D's metres and bodies. The builders share
 * `createBody` and then add fixtures, solid ones for boxes and circles and bare edges for
 * outlines. Because edges weigh nothing, the two setters that make Box2D recompute mass are
 * followed by `ensureMass`. Contact analysis finds both nodes through the bodies' user data and
 * puts the wanted one first.
 */
#include "game/objects/B2Util.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "game/objects/GameObject.h"
#include "game/objects/PhysicsWorld.h"

namespace game {

namespace {

constexpr float kSolidFriction = 100;
constexpr float kSideEdgeGap = 0.2f;  // Metres.

// `setBodyType` casts one enum straight to the other, so their values must agree.
static_assert(static_cast<int>(BodyType::Static) == b2_staticBody &&
              static_cast<int>(BodyType::Kinematic) == b2_kinematicBody &&
              static_cast<int>(BodyType::Dynamic) == b2_dynamicBody);

// Box2D clones the shape in `CreateFixture`, so callers may pass one from their own stack.
b2Body* withSolid(b2Body* body, const b2Shape& shape) {
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.friction = kSolidFriction;
  fixture.density = 1;
  body->CreateFixture(&fixture);
  return body;
}

void addEdge(b2Body* body, b2Vec2 from, b2Vec2 to) {
  b2EdgeShape edge;
  edge.SetTwoSided(from, to);
  body->CreateFixture(&edge, 0);
}

// Box2D gives a dynamic body without mass an inverse mass of 0, and gravity then does not move it.
// One kilogram is enough to make it fall, and a body that has mass from its fixtures keeps it.
void ensureMass(b2Body* body) {
  if (body->GetType() != b2_dynamicBody || body->GetMass() > 0) return;
  const b2MassData unit{.mass = 1, .center = {0, 0}, .I = 0};
  body->SetMassData(&unit);
}

template <class IsWanted>
ContactAnalysis analyse(b2Contact& contact, IsWanted isWanted) {
  Sprite* a = B2Util::nodeOf(contact.GetFixtureA()->GetBody());
  Sprite* b = B2Util::nodeOf(contact.GetFixtureB()->GetBody());
  if (!a || !b) return {};
  const auto wanted = [&](Sprite* node) { return isWanted(typeOf(node)) ? asGameObject(node) : nullptr; };
  // Fixture A is tried first, so when both types are wanted A's node becomes the main object. The
  // flag tells `Contact` which side that was, for the direction of its normal.
  if (GameObject* main = wanted(a)) return {main, b, Contact(contact, true)};
  if (GameObject* main = wanted(b)) return {main, a, Contact(contact, false)};
  return {};
}

}  // namespace

b2Body* B2Util::createBody(PhysicsWorld* world, Vec2 position) {
  b2BodyDef definition;
  definition.position = toMetres(position);
  definition.fixedRotation = true;
  return world->CreateBody(&definition);
}

b2Body* B2Util::createBodyWithPolyShape(PhysicsWorld* world, Vec2 position, Size size, Vec2 offset) {
  // `SetAsBox` takes half extents, not the full size.
  const b2Vec2 half = toMetres(size.middle());
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, toMetres(offset), 0);
  return withSolid(createBody(world, position), box);
}

b2Body* B2Util::createBodyWithEdgeShape(PhysicsWorld* world, Vec2 position, Size size) {
  b2Body* body = createBody(world, position);
  const auto [x, y] = toMetres(size.middle());
  addEdge(body, {-x, -y}, {x, -y});
  addEdge(body, {-x, y}, {x, y});
  // For an outline one metre high, `y` is 0.5 and the sides run from -0.3 to 0.3.
  addEdge(body, {-x, -y + kSideEdgeGap}, {-x, y - kSideEdgeGap});
  addEdge(body, {x, -y + kSideEdgeGap}, {x, y - kSideEdgeGap});
  return body;
}

b2Body* B2Util::createBodyWithCircleShape(PhysicsWorld* world, Vec2 position, Size size) {
  b2CircleShape circle;
  // The circle fits the shorter side: 64 by 48 pixels gives a radius of 24 pixels before the
  // conversion to metres.
  circle.m_radius = std::min(size.width, size.height) / 2 / kTileSize;
  return withSolid(createBody(world, position), circle);
}

bool B2Util::outlineEncloses(const b2Body* body, b2Vec2 point) {
  if (!body) return false;
  b2Vec2 half{0, 0};
  for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->GetType() != b2Shape::e_edge) return false;
    // `createBodyWithEdgeShape` ends its top edge at the corner (x, y), so the largest second
    // vertex gives the half extents. Change the order of that edge's points and this breaks.
    half = b2Max(half, static_cast<const b2EdgeShape*>(fixture->GetShape())->m_vertex2);
  }
  const b2Vec2 offset = b2Abs(body->GetLocalPoint(point));
  // The comparison is strict, so a point on the border is outside, and a body without fixtures
  // encloses nothing.
  return offset.x < half.x && offset.y < half.y;
}

void B2Util::setBodyType(b2Body* body, BodyType type) {
  if (!body) return;
  body->SetType(static_cast<b2BodyType>(type));
  // `SetType` recomputes the mass from the fixtures and discards one set by hand, so this must
  // come after it.
  ensureMass(body);
}

void B2Util::setFixedRotation(b2Body* body, bool fixed) {
  if (!body) return;
  body->SetFixedRotation(fixed);
  ensureMass(body);
}

Sprite* B2Util::nodeOf(const b2Body* body) {
  // Box2D 2.4.1 has no const getter.
  return body ? reinterpret_cast<Sprite*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

std::uintptr_t B2Util::toUserData(Sprite* node) {
  return reinterpret_cast<std::uintptr_t>(node);
}

ContactAnalysis B2Util::analysisContact(b2Contact* contact, bool (*isWanted)(ObjectType)) {
  return analyse(*contact, isWanted);
}

ContactAnalysis B2Util::analysisContact(b2Contact* contact, ObjectType type) {
  return analyse(*contact, [type](ObjectType candidate) { return candidate == type; });
}

}  // namespace game
