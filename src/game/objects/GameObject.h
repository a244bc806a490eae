#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/Prelude.h"
#include "game/objects/Contact.h"
#include "game/objects/ObjectType.h"
#include "game/util/CooBase.h"
#include "game/util/Units.h"

class b2Body;

namespace game {

class PhysicsWorld;

/// The game's sprite: it has a type, may have a body, and holds the hooks through which contacts reach it.
/// Whatever acts on the body does nothing while there is none. Speeds are in metres a second.
class GameObject : public Sprite, public CooBase {
 public:
  using PlayerHook = std::function<void(const Contact&)>;
  using ObjectHook = std::function<void(Sprite* other, const Contact&)>;

  /// For the body builders: take the size of the bounding box.
  static constexpr Size kBoundingBox{-1, -1};

  /// Null if the picture does not load.
  static GameObject* create(std::string_view file, Node* parent = nullptr, int z = 0, bool visible = true);
  /// These two do not update until something asks for it.
  static GameObject* create() { return make<GameObject>(); }
  static GameObject* createWithTexture(Texture* texture);
  GameObject();

  /// Shows the picture with sharp filtering.
  virtual bool initWithFile(std::string_view file);
  /// Makes the picture smooth, and starts the update that keeps the children's opacity in step.
  bool myInit();
  void mySetSpriteFrame(std::string_view file);

  Vec2 getOrigin() const override { return box().origin(); }
  Size getSize() const override { return size(); }
  void mySetPosition(Vec2 position) override { setPosition(position); }

  // The two halves of the tag. `setTag` overwrites both.

  ObjectType getType() const { return typeOf(this); }
  void setType(ObjectType type) { setTypeOf(this, type); }
  int stageTag() const { return stageTagOf(this); }
  void setStageTag(int stageTag) { setStageTagOf(this, stageTag); }

  // Builders. Each replaces the old body by one at the node's position. Not from inside a contact callback.

  void createBox2dObjectWithPolyShape(PhysicsWorld* newWorld, Size size = kBoundingBox, Vec2 offset = {});
  void createBox2dObjectWithEdgeShape(PhysicsWorld* newWorld, Size size = kBoundingBox);
  void createBox2dObjectWithCircleShape(PhysicsWorld* newWorld);
  void createBox2dObjectWithPList(PhysicsWorld* newWorld, std::string_view plistFile,
                                  std::string_view shapeName);
  /// What a new body starts as.
  virtual bool getSensor() const { return false; }
  virtual BodyType getInitBodyType() const { return BodyType::Static; }

  /// If there is a body: destroys it, stops the update and hides the node, which stays in the tree.
  virtual void destroy();

  void setSensor(bool sensor);
  void setFriction(float friction);
  void setGravityScale(float scale);
  /// These four not from inside a contact callback.
  void setBodyType(BodyType type);
  void setFixedRotation(bool fixed);
  void forceUpdateBox2dTransformByNode();
  void moveWithBody(Vec2 centre);

  Vec2 getSpeed() const;
  void setSpeed(Vec2 speed);
  void setSpeedX(float speed) { setSpeed({speed, getSpeed().y}); }
  void setSpeedY(float speed) { setSpeed({getSpeed().x, speed}); }
  /// Sets that speed again in every update, for good.
  void setNeedToUpdateSpeedX(float speed);
  void setNeedToUpdateSpeedY(float speed);

  /// Brings node and body into step; see `nodeFollowsBody`.
  void updatePostion(float dt);

  void update(float dt) override;
  /// The function may replace or clear itself.
  void setUpdateFunc(std::function<void(float dt)> function);
  void setNeedSyncChildOpacity(bool sync);
  void safeScheduleUpdate() { setUpdating(true); }
  void safeUnScheduleUpdate() { setUpdating(false); }

  b2Body* body = nullptr;
  PhysicsWorld* world = nullptr;

  bool needSyncChildOpacity = true;
  /// Set when a sensor has fired, and by stages on what they have dealt with. Clearing it re-arms a sensor.
  bool isTriggered = false;
  /// Landing on it gives no foothold.
  bool notStandable = false;
  /// When false, the node leads, and the body is given the speed that catches up with it.
  bool nodeFollowsBody = true;

  std::function<void(float dt)> updateFunc;
  /// The contact's main object is the player. Only the first is queued: the others run inside the world's
  /// step, where they must not create, move or retype bodies.
  PlayerHook onPlayerBeginContact;
  PlayerHook onPlayerEndContact;
  PlayerHook onPlayerPreSolve;
  /// The contact's main object is this one. Both run inside the world's step.
  ObjectHook onObjectBeginContact;
  ObjectHook onObjectPreSolve;

 protected:
  Size placedSize() const override { return box().size(); }

 private:
  void adoptBody(PhysicsWorld* newWorld, b2Body* newBody);
  void destroyBody();
  Size sizeOrBox(Size size) const;
  void followBody();
  void leadBody(float dt);

  std::optional<float> steadySpeedX_;
  std::optional<float> steadySpeedY_;
};

/// Null for a ground tile or any other plain node.
inline GameObject* asGameObject(Node* node) {
  return dynamic_cast<GameObject*>(node);
}

}  // namespace game
