#pragma once

#include "game/Prelude.h"

namespace game {

/// What contact routing takes a node for. It is kept in the high 16 bits of the node's tag.
enum class ObjectType {
  Ground = 0,  ///< The map's tiles: plain sprites, not game objects.
  Default = 2,
  Debris = 3,  ///< Brick chips, which never collide.
  Player = 4,
  Brick = 5,
  UnknownBrick = 6,
  Saw = 7,
  MapBrick = 8,  ///< Also the pieces of ground that can fall.
  Sensor = 9,
  Dropping = 10,
  PassThrough = 13,
  Slime = 14,
  Goal = 15,
  Warrior = 19,
};

/// Box2D's body types.
enum class BodyType { Static = 0, Kinematic = 1, Dynamic = 2 };

/// Null, and a node that was never given a type, count as ground.
ObjectType typeOf(const Node* node);
void setTypeOf(Node* node, ObjectType type);

/// Whether objects of this type hear of their contacts.
constexpr bool hearsContacts(ObjectType type) {
  return type >= ObjectType::Default;
}

/// The low 16 bits of any node's tag, which are the stage's to use. All ones until they are set.
int stageTagOf(const Node* node);
void setStageTagOf(Node* node, int stageTag);

}  // namespace game
