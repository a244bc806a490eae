#pragma once

#include <box2d/b2_math.h>

#include <cstdint>

#include "game/objects/Contact.h"
#include "game/objects/ObjectType.h"
#include "game/util/Units.h"

class b2Body;

namespace game {

class GameObject;
class PhysicsWorld;

inline b2Vec2 toMetres(Vec2 pixels) {
  return {pixels.x / kTileSize, pixels.y / kTileSize};
}
inline Vec2 toPixels(b2Vec2 metres) {
  return tiles(metres.x, metres.y);
}

/// Who is who in a contact. False when the contact is not one of those asked for.
struct ContactAnalysis {
  GameObject* main = nullptr;
  /// May be a ground tile, which is no game object.
  Sprite* other = nullptr;
  Contact contact;

  explicit operator bool() const { return main != nullptr; }
};

/// Builds bodies from pixels, and reads contacts. A new body is static and does not rotate.
class B2Util {
 public:
  B2Util() = delete;

  /// Without fixtures.
  static b2Body* createBody(PhysicsWorld* world, Vec2 position);
  static b2Body* createBodyWithPolyShape(PhysicsWorld* world, Vec2 position, Size size, Vec2 offset = {});
  /// A hollow outline. Its sides stop short of the corners, so that a row of them is smooth to walk on.
  /// Two such bodies pass through each other.
  static b2Body* createBodyWithEdgeShape(PhysicsWorld* world, Vec2 position, Size size);
  static b2Body* createBodyWithCircleShape(PhysicsWorld* world, Vec2 position, Size size);

  /// Whether `body` is an outline, and `point`, in metres, lies within it.
  static bool outlineEncloses(const b2Body* body, b2Vec2 point);

  /// Use these two in place of Box2D's own, after which a dynamic outline has no mass and hangs in the air.
  /// Not from inside a contact callback. Null is ignored.
  static void setBodyType(b2Body* body, BodyType type);
  static void setFixedRotation(b2Body* body, bool fixed);

  /// A body's user data is its node, or 0. `PhysicsWorld::attach` sets it.
  static Sprite* nodeOf(const b2Body* body);
  static std::uintptr_t toUserData(Sprite* node);

  /// The main object is the first of the two whose type is wanted. Both bodies must have a node.
  static ContactAnalysis analysisContact(b2Contact* contact, bool (*isWanted)(ObjectType));
  static ContactAnalysis analysisContact(b2Contact* contact, ObjectType type);
};

}  // namespace game
