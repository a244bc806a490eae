#pragma once

#include "game/objects/Brick.h"
#include "game/objects/HelloBoard.h"
#include "game/objects/Slime.h"
#include "game/objects/UnknownBrick.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/stage/PlatformStageLayer.h"

namespace game {

/// A filled box, or the hollow outline that makes a row of bricks smooth to walk on.
enum class Shape { Box, Edges };

/// A body, described by how it differs from a static, solid box around the picture.
struct BodyPlan {
  BodyType type = BodyType::Static;
  Shape shape = Shape::Box;
  Size size = GameObject::kBoundingBox;
  Vec2 offset{};
  bool sensor = false;
  /// Actions move the node, and the body follows.
  bool nodeDriven = false;
  std::optional<float> friction{};
  float gravityScale = 1;
  Vec2 speed{};
};

/// The vocabulary in which the platform stages are written. Places are map pixels; a `corner` is a picture's
/// left-bottom one. What these functions add stays on the map for the whole attempt, even after `remove`, so
/// the stage's closures may hold the plain pointers that they return.
class TrapStageLayer : public PlatformStageLayer {
 public:
  static constexpr int kPropZ = 10;
  /// In front of the hero.
  static constexpr int kFrontZ = 30;

  Player* hero() const { return getPlayer(); }
  bool isHero(const Node* node) const { return node == getPlayer(); }

  // Props.

  template <class T>
  T* add(T* object, Vec2 corner, int z = kPropZ) {
    object->setLeftBottomPostion(corner);
    getMap()->addChild(object, z);
    return object;
  }
  GameObject* addProp(std::string_view picture, Vec2 corner, int z = kPropZ);
  GameObject* addPropAround(std::string_view picture, Vec2 centre, int z = kPropZ);
  /// Replaces the object's body by one where its node is now. One that is not static is kept in step with its
  /// node.
  GameObject* giveBody(GameObject* object, const BodyPlan& plan = {});
  /// Makes a body dynamic and keeps its node in step, so that it falls.
  void letFall(GameObject* object, float gravityScale = 1);
  void letAllFall(const std::vector<GameObject*>& objects, float gravityScale = 1);

  /// A solid prop that makes a smooth floor with its neighbours.
  GameObject* addBlock(std::string_view picture, Vec2 corner, int z = kPropZ);
  Brick* addBrick(Vec2 corner, Shape shape);
  UnknownBrick* addQuestionBrick(Vec2 corner, Shape shape, int z = kPropZ);
  UnknownBrick* addHiddenBrick(Vec2 corner, Shape shape, int z = kPropZ);
  /// With a slime's own body, kept in step.
  Slime* addSlime(Vec2 corner, int z = kPropZ, Size bodySize = GameObject::kBoundingBox);
  /// `size` is in tiles. An empty `emoji` means none.
  HelloBoard* addBoard(Size size, Vec2 corner, std::string_view text, std::string_view emoji, int z = kPropZ);
  /// A floating "?" that vanishes with a gasp when the hero takes the bait.
  GameObject* addQuestionMark(Vec2 centre, float extraWidth, int z, std::function<void()> taken);
  /// `item` rises from behind `brick` until it stands on it, `offsetX` from its middle.
  void riseFromBrick(GameObject* item, const GameObject* brick, float seconds, std::function<void()> risen,
                     float offsetX = 0);
  /// Gives such an item the body with which it slides along the ground.
  void sendSliding(GameObject* item, float speed);

  // Areas.

  /// `entered` runs once, in the frame after the hero enters the area.
  SensorObject* addTrigger(Rect area, std::function<void()> entered, Shape shape = Shape::Box);
  /// Runs `entered` at every entry until it returns true.
  SensorObject* addTriggerUntil(Rect area, std::function<bool()> entered);
  SensorObject* addRepeatingTrigger(Rect area, std::function<void()> entered);
  /// Hears whatever enters, even kinematic bodies. `entered` runs inside the world's step.
  void addTripwire(Rect area, std::function<void(Sprite* other)> entered);
  /// Solid and invisible.
  SensorObject* addWall(Rect area, Shape shape = Shape::Box);

  // Reactions. An object has one hook of each kind: setting it replaces the last.

  /// These run as jobs, and may change the world.
  static void onHeroTouch(GameObject* object, std::function<void()> touched);
  /// These two use the object's `isTriggered`.
  static void onFirstHeroTouch(GameObject* object, std::function<void()> touched);
  static void onFirstLanding(GameObject* object, std::function<void()> landed);
  /// Whether the hero passes through or not, he is still heard touching it.
  static void letHeroThrough(GameObject* object);
  /// It bears a hero who comes down on it, and lets him through otherwise.
  static void makeOneWay(GameObject* object);
  /// It passes through the objects and tiles for which `passes` holds.
  static void letThrough(GameObject* object, std::function<bool(Sprite* other)> passes);

  // Deaths.

  /// The usual death: a sting, tears and boos. The sting sounds even if the attempt is over.
  void killHero(Cry cry = Cry::Yes, Boo boo = Boo::Yes);
  /// Touching it is the usual death, followed by `gloat`, unless the attempt is over.
  void makeDeadly(GameObject* object, std::function<void()> gloat = {});

  // Gags.

  /// A row of ghostly saws, which shows the hero what he has just stepped on.
  void raiseSaws(Vec2 corner, int count);
  /// The ground of these columns falls away.
  void dropFloor(int firstColumn, int lastColumn);
  /// Outlines the ground that is left standing on either side of these columns, and returns the pieces.
  std::vector<GameObject*> addPitRails(int firstColumn, int lastColumn);
  std::vector<GameObject*> addPitRail(int column, bool mirrored);
  /// `dropFloor` and `addPitRails` in one.
  void openPit(int firstColumn, int lastColumn);
  /// For `calculateViewPoint`: a camera that shows nothing of the map beyond these two.
  Vec2 viewPointBetween(float left, float right, Vec2 point) const;
  /// Puts the hero there, and the camera with him.
  void teleportHero(Vec2 centre);
  /// A cut scene takes the pad and the option bar away, and may give them back.
  void setPadAvailable(bool available);
  void setControlsAvailable(bool available);
};

}  // namespace game
