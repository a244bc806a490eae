#pragma once

#include <box2d/b2_world_callbacks.h>

#include <functional>
#include <vector>

#include "game/objects/B2Util.h"

// All of these run inside the world's step, where nothing may create, move or retype a body.

namespace game {

class MyContactListener : public Object, public b2ContactListener {};

/// The world's one listener. It passes every callback to its own, in the order in which they were added.
class ContactListenerManager : public b2ContactListener {
 public:
  /// Null is ignored.
  void addListener(MyContactListener* listener);
  void removeListener(MyContactListener* listener) { std::erase(listeners_, listener); }
  void clearAllListeners() { listeners_.clear(); }

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

 private:
  std::vector<Ref<MyContactListener>> listeners_;
};

/// Lets any two game objects hear of each other, and keeps debris from colliding.
class CommonContactListener : public MyContactListener {
 public:
  static CommonContactListener* create() { return make<CommonContactListener>(); }
  void BeginContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

/// Keeps the record of what is under the hero's feet, and lets him land.
class PlayerWithPlatformContactListener : public MyContactListener {
 public:
  static PlayerWithPlatformContactListener* create() { return make<PlayerWithPlatformContactListener>(); }
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  /// Carries him over the seam between two boxes.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  /// Whatever bears his weight is under his feet, even if their contact began at his side or on his way up.
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
};

/// Keeps the record of what is under each slime, and lets slimes fall through hidden things.
class SlimeWithPlatformContactListener : public MyContactListener {
 public:
  static SlimeWithPlatformContactListener* create() { return make<SlimeWithPlatformContactListener>(); }
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

/// Hands the contacts of the objects of one type to whichever of its functions are set.
class TargetContactListener : public MyContactListener {
 public:
  using Function = std::function<void(GameObject* main, Sprite* other, const Contact&)>;

  static TargetContactListener* create(ObjectType type);

  void BeginContact(b2Contact* contact) override { forward(contact, onBegin); }
  void EndContact(b2Contact* contact) override { forward(contact, onEnd); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override { forward(contact, onPreSolve); }
  void PostSolve(b2Contact* contact, const b2ContactImpulse*) override { forward(contact, onPostSolve); }

  Function onBegin;
  Function onEnd;
  Function onPreSolve;
  Function onPostSolve;

 private:
  void initWithType(ObjectType type) { type_ = type; }
  void forward(b2Contact* contact, const Function& function) const;

  ObjectType type_ = ObjectType::Default;
};

}  // namespace game
