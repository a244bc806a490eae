/*
 * Moves panels in and out with two-part movements, each followed by an optional callback. Every
 * movement stops the node's running actions first, so that it does not compete with an unfinished
 * one.
 */
#include "game/widgets/Panels.h"

#include "game/objects/GameObject.h"

namespace game {
namespace {

constexpr Vec2 kDip{0, -70};

float parkedY(const Node* panel) {
  // The panel's centre is placed so that its bottom edge is 40 above the screen: for a screen 640
  // high and a panel 300 high, 640 + 150 + 40 = 830.
  return visibleSize().height + panel->height() / 2 + 40;
}

Action thenCall(Action action, std::function<void()> function) {
  // An empty function is left out of the sequence, since calling it would throw.
  return function ? sequence(std::move(action), call(std::move(function))) : action;
}

}  // namespace

GameObject* addParkedPanel(std::string_view file, Node* parent, int z) {
  auto* panel = GameObject::create(file, parent, z);
  panel->setPosition({visibleSize().width / 2, parkedY(panel)});
  return panel;
}

Vec2 restingPlace(const Node* panel, float bottom) {
  return {visibleSize().width / 2, bottom + panel->height() / 2};
}

void dropIn(Node* panel, float bottom, std::function<void()> landed) {
  const Vec2 target = restingPlace(panel, bottom);
  const Action fall = easeSineOut(moveTo(0.4f, target + kDip));
  panel->stopAllActions();
  panel->run(thenCall(sequence(fall, easeSineIn(moveTo(0.1f, target))), std::move(landed)));
}

void liftOut(Node* panel, std::function<void()> gone) {
  liftOutTo(panel, parkedY(panel), std::move(gone));
}

void liftOutTo(Node* panel, float y, std::function<void()> gone) {
  // The target is absolute, so the dip that runs first does not shift where the panel ends.
  const Action rise = easeSineIn(moveTo(0.4f, {panel->x(), y}));
  panel->stopAllActions();
  panel->run(thenCall(sequence(easeSineOut(moveBy(0.1f, kDip)), rise), std::move(gone)));
}

void popIn(Node* node, std::function<void()> settled) {
  node->setVisible(true);
  node->setOpacity(255);
  node->stopAllActions();
  // The scaling starts from whatever scale the node has. To make it grow from almost nothing, set
  // a small scale before the call.
  node->run(thenCall(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.1f, 1)), std::move(settled)));
}

}  // namespace game
