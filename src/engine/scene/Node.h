#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Listeners.h"

namespace engine {

class Renderer;
enum class Pass : std::uint8_t;

/// A place in the scene tree. Children are placed from their parent's bottom-left corner; those with negative
/// z draw before it, and equal z in the order added. Colour and opacity do not pass to children.
///
/// Actions, timers, updates and listeners may be set up at any time, and work while the node is in the
/// running scene. Any of them may stop itself, remove its node or replace the scene.
class Node : public Object {
 public:
  static constexpr int kDefaultTag = -1;

  static Node* create() { return make<Node>(); }
  Node();
  ~Node() override;

  // Placement.

  /// Where the anchor is, in the parent's space.
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  virtual void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { setPosition({x, position_.y}); }
  void setY(float y) { setPosition({position_.x, y}); }
  void shift(Vec2 offset) { setPosition(position_ + offset); }

  /// The point that `position` places and that the node turns and scales about, as a fraction of its size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }

  /// Unscaled.
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  virtual void setSize(Size size) { size_ = size; }

  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }

  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  /// The upright box around the node, scaled and turned, in the parent's space.
  Rect box() const;
  Transform toParentTransform() const;
  Transform toWorldTransform() const;
  Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
  Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }

  // Look.

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Whether this node and all its ancestors are visible.
  bool isShown() const;
  /// The tint; its alpha is always 255.
  Color color() const { return color_.withAlpha(255); }
  void setColor(Color color) { color_ = color.withAlpha(color_.a); }
  int opacity() const { return color_.a; }
  void setOpacity(int opacity);
  /// For a widget's own pictures: they are drawn with the parent's colour and opacity on top of their own.
  void setFollowsParentLook(bool follows) { followsParentLook_ = follows; }
  /// The colour and opacity to draw with.
  Color drawColor() const;

  // Tree.

  /// `child` must have no parent. Null is ignored.
  virtual void addChild(Node* child, int z = 0);
  /// A piece of the node itself: drawn before its ordinary children, and not listed with them.
  void addProtectedChild(Node* child, int z = 0);
  /// Stops the actions and timers of the node and its descendants. It stays alive until the frame ends.
  void removeFromParent();
  void removeAllChildren();
  /// Hands the node to another parent with its actions, timers, listeners and children, at the same
  /// `position`.
  void moveToParent(Node* parent, int z);
  /// The same, but it stays where it is on the screen.
  void moveToParentInPlace(Node* parent, int z);

  Node* parent() const { return parent_; }
  /// In draw order. Copy the list before adding, removing or reordering in a loop over it.
  const std::vector<Ref<Node>>& children() const { return children_; }
  /// The first child, ordinary or protected, with that tag, if it is a `T`.
  template <class T = Node>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(findChild(tag));
  }
  int z() const { return z_; }
  /// The node then draws last among its siblings of that z.
  void setZ(int z);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  /// Whether the node is in the running scene.
  bool isRunning() const { return running_; }

  /// Calls `visit` for this node and all below it, in draw order, visible or not.
  void walk(const std::function<void(Node&)>& visit);

  // Time.

  void run(Action action);
  /// Stops every performance of `action` that was started with `run`.
  void stop(const Action& action);
  void stopAllActions();
  bool hasActions() const;
  bool isPerforming(const Action& action) const;
  void setActionsPaused(bool paused) { actionsPaused_ = paused; }

  /// Switches the per-frame call of `update` on or off.
  void setUpdating(bool updating);
  bool isUpdating() const { return updating_; }
  virtual void update(float /*dt*/) {}

  /// Calls `function` once. Unlike an action, it survives `stopAllActions`.
  void after(float seconds, std::function<void()> function);
  /// Calls a member function of this node, with or without the time since its last call, every `interval`
  /// and at most once a frame: `schedule<&Clock::tick>(1)`. If it is scheduled already, only the interval
  /// changes.
  template <auto Method>
  void schedule(float interval = 0) {
    setTimer(&kTimerKey<Method>, interval, true, bind(Method));
  }
  template <auto Method>
  void scheduleOnce(float seconds) {
    setTimer(&kTimerKey<Method>, seconds, false, bind(Method));
  }
  template <auto Method>
  void unschedule() {
    cancelTimer(&kTimerKey<Method>);
  }

  // Input. A listener lives as long as its node.

  TouchListener& listenForTouches(TouchListener listener);
  void listenForKeys(KeyListener listener);

  /// Draws the node and all below it, if it is visible.
  void render(Renderer& renderer, const Transform& parentToWorld);

  /// Whatever the game wants to find from this node.
  std::any userData;

 protected:
  /// Draws the node's own picture.
  virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
  /// Draws the node and its children in order; for nodes that wrap that in a clip.
  virtual void drawTree(Renderer& renderer, const Transform& toWorld);

 private:
  friend class Director;
  friend class Input;
  friend class Scheduler;

  struct Performance;
  struct Timer;
  struct Agenda;

  // Writable, so that no linker folds two of them into one address.
  template <auto Method>
  static inline char kTimerKey = 0;

  template <class Owner, class Function>
  std::function<void(float)> bind(Function Owner::*method) {
    return [owner = static_cast<Owner*>(this), method]([[maybe_unused]] float dt) {
      if constexpr (std::is_invocable_v<Function Owner::*, Owner*, float>) {
        (owner->*method)(dt);
      } else {
        (owner->*method)();
      }
    };
  }

  Node* findChild(int tag) const;
  void attach(Node* child, int z, bool isProtected);
  void detach();
  std::vector<Ref<Node>>& siblings() const;
  template <class OnSelf, class OnChild>
  void inDrawOrder(OnSelf onSelf, OnChild onChild);
  void setRunning(bool running);
  void cancelWork();

  Agenda& agenda();
  void setTimer(const void* key, float interval, bool repeats, std::function<void(float)> function);
  void cancelTimer(const void* key);
  void enlist(Pass pass);
  bool hasWork(Pass pass) const;
  void work(Pass pass, float dt);
  void advanceActions(float dt);
  void advanceTimers(float dt);

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  Color color_;
  int z_ = 0;
  int tag_ = kDefaultTag;
  bool visible_ = true;
  bool followsParentLook_ = false;
  bool isProtected_ = false;
  bool running_ = false;
  bool updating_ = false;
  bool actionsPaused_ = false;
  std::uint8_t enlistedPasses_ = 0;

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  std::vector<Ref<Node>> protectedChildren_;
  std::unique_ptr<Agenda> agenda_;  // Made on demand: most nodes only stand there.
};

}  // namespace engine
