/*
 * Keeps the scene tree in shape and turns it into placed, coloured drawing. A parent holds its
 * children in two lists sorted by z, while a child's pointer back is plain, so `attach` and
 * `detach` change the list entry and the pointer together. `setRunning` carries the running state
 * down the tree and enlists nodes for their timed work. Drawing goes from `render` through
 * `drawTree` to `draw`, and each level multiplies its own transform onto its parent's.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Scheduler.h"
#include "engine/scene/Agenda.h"

namespace engine {
namespace {

void insertByZ(std::vector<Ref<Node>>& nodes, Node* node) {
  const auto isAbove = [](int z, const Ref<Node>& other) { return z < other->z(); };
  // `upper_bound` finds the first node with a greater z, so a newcomer lands after its equals: z 0
  // put into 0, 0, 5 goes to index 2.
  nodes.emplace(std::upper_bound(nodes.begin(), nodes.end(), node->z(), isAbove), node);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
  // A child may outlive this node through another Ref, and must not keep a pointer to it.
  for (Node* child : children_) child->parent_ = nullptr;
  for (Node* child : protectedChildren_) child->parent_ = nullptr;
}

Rect Node::box() const {
  return toParentTransform().enclose(Rect::at({}, size_));
}

Transform Node::toParentTransform() const {
  Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
  if (rotation_ != 0) {
    const float cosine = std::cos(toRadians(rotation_));
    const float sine = std::sin(toRadians(rotation_));
    transform.xAxis = Vec2{cosine, -sine} * scale_.x;
    transform.yAxis = Vec2{sine, cosine} * scale_.y;
  }
  // Puts the scaled and turned anchor on `position_`: with size 100 × 50, anchor (0.5, 0.5), scale
  // 2, no rotation and position (200, 100), the origin is (100, 50).
  transform.origin = position_ - transform.turn({anchor_.x * size_.width, anchor_.y * size_.height});
  return transform;
}

Transform Node::toWorldTransform() const {
  return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const {
  return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
  color_ = color_.withAlpha(std::clamp(opacity, 0, 255));
}

Color Node::drawColor() const {
  return followsParentLook_ && parent_ ? color_ * parent_->drawColor() : color_;
}

void Node::addChild(Node* child, int z) {
  attach(child, z, false);
}

void Node::addProtectedChild(Node* child, int z) {
  attach(child, z, true);
}

void Node::removeFromParent() {
  detach();
  setRunning(false);
  cancelWork();
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::moveToParent(Node* parent, int z) {
  detach();
  parent->attach(this, z, false);
}

void Node::moveToParentInPlace(Node* parent, int z) {
  // Worked out while the old parent is still there, since `worldPosition` goes through it.
  setPosition(parent->toLocal(worldPosition()));
  moveToParent(parent, z);
}

void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  // The list may hold the last Ref, so `self` keeps the node alive between erase and insert.
  const Ref<Node> self = this;
  std::erase(siblings(), this);
  insertByZ(siblings(), this);
}

Node* Node::findChild(int tag) const {
  for (const auto* nodes : {&children_, &protectedChildren_}) {
    const auto found = std::ranges::find(*nodes, tag, [](const Node* child) { return child->tag_; });
    if (found != nodes->end()) return *found;
  }
  return nullptr;
}

void Node::attach(Node* child, int z, bool isProtected) {
  if (!child) return;
  assert(!child->parent_ && "a node has one parent");
  child->parent_ = this;
  child->z_ = z;
  child->isProtected_ = isProtected;
  // `siblings` reads `parent_` and `isProtected_`, so both must be set by now.
  insertByZ(child->siblings(), child);
  child->setRunning(running_);
}

void Node::detach() {
  if (!parent_) return;
  // Erasing may drop the last Ref, and callers go on using the node afterwards.
  keepForFrame(this);
  std::erase(siblings(), this);
  parent_ = nullptr;
}

std::vector<Ref<Node>>& Node::siblings() const {
  return isProtected_ ? parent_->protectedChildren_ : parent_->children_;
}

void Node::setRunning(bool running) {
  // A move between two running parents stops here, so work goes on without a break.
  if (std::exchange(running_, running) == running) return;
  for (const Pass pass : {Pass::Actions, Pass::Updates, Pass::Timers}) enlist(pass);
  for (Node* child : protectedChildren_) child->setRunning(running);
  for (Node* child : children_) child->setRunning(running);
}

template <class OnSelf, class OnChild>
void Node::inDrawOrder(OnSelf onSelf, OnChild onChild) {
  // One iterator serves both loops, so the callbacks must not add or remove children of this node.
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) onChild(*child->get());
  onSelf();
  for (Node* part : protectedChildren_) onChild(*part);
  for (; child != children_.end(); ++child) onChild(*child->get());
}

void Node::walk(const std::function<void(Node&)>& visit) {
  inDrawOrder([&] { visit(*this); }, [&](Node& child) { child.walk(visit); });
}

void Node::render(Renderer& renderer, const Transform& parentToWorld) {
  if (visible_) drawTree(renderer, parentToWorld * toParentTransform());
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld) {
  inDrawOrder([&] { draw(renderer, toWorld); }, [&](Node& child) { child.render(renderer, toWorld); });
}

}  // namespace engine
