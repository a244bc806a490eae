/*
 * Turns the host's finger, wheel and key events into calls on the handlers of nodes in the running
 * scene. A press is offered from the topmost node down, and each listener that accepts it becomes
 * a claim kept with the finger; later moves and the lift go to those claims alone. Scrolls and
 * keys keep no claims and are offered afresh each time. The nodes, and each node's listeners, are
 * copied into lists before their handlers run, since a handler may change either.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

bool isListening(const Node* node) {
  return node && node->isRunning();
}

/// A listener that is added meanwhile does not hear the event that made it.
template <class Listener>
std::vector<Listener*> snapshot(std::list<Listener>& listeners) {
  std::vector<Listener*> present;
  for (Listener& listener : listeners) present.push_back(&listener);
  return present;
}

}  // namespace

void Input::touchDown(int finger, Vec2 location) {
  if (fingers_.contains(finger)) return;
  Finger pressed{{finger, location, location, location}, {}};
  offer(pressed);
  fingers_.emplace(finger, std::move(pressed));
}

void Input::offer(Finger& finger) const {
  for (Node* node : listeningNodes()) {
    for (TouchListener* listener : snapshot(node->agenda_->touchListeners)) {
      // Running is checked again for each listener, because a handler called just before may have
      // taken the node out of the scene.
      if (!node->isRunning() || !listener->began || !listener->began(finger.touch)) continue;
      finger.claims.push_back({node, listener});
      if (listener->swallows) return;
    }
  }
}

void Input::touchMove(int finger, Vec2 location) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end() || found->second.touch.location == location) return;
  auto& [touch, claims] = found->second;
  // A move from (10, 10) to (13, 10) leaves (10, 10) in `previous`, so that `delta` gives (3, 0).
  touch.previous = std::exchange(touch.location, location);
  for (const Claim& claim : claims) {
    if (isListening(claim.node) && claim.listener->moved) claim.listener->moved(touch);
  }
}

void Input::touchUp(int finger, Vec2 location) {
  // Claims hear of the last stretch as a move first, so `ended` finds the final location in the
  // touch.
  touchMove(finger, location);
  lift(finger, false);
}

void Input::lift(int finger, bool cancelled) {
  // Taken out of the map before any handler runs: `isDown` is then already false, and a handler
  // that calls `releaseAll` cannot end this touch twice.
  const auto lifted = fingers_.extract(finger);
  if (!lifted) return;
  for (const Claim& claim : lifted.mapped().claims) {
    if (!isListening(claim.node)) continue;
    const auto& handler =
        cancelled && claim.listener->cancelled ? claim.listener->cancelled : claim.listener->ended;
    if (handler) handler(lifted.mapped().touch);
  }
}

void Input::scroll(Vec2 location, Vec2 notches) {
  const Scroll scroll{location, notches};
  for (Node* node : listeningNodes()) {
    for (const TouchListener* listener : snapshot(node->agenda_->touchListeners)) {
      if (node->isRunning() && listener->scrolled && listener->scrolled(scroll)) return;
    }
  }
}

void Input::keyDown(Key key) {
  if (heldKeys_.insert(key).second) sendKey(key, &KeyListener::pressed);
}

void Input::keyUp(Key key) {
  // The key leaves the set before its handlers run, which also brings the loop in `releaseAll` to
  // an end.
  if (heldKeys_.erase(key) > 0) sendKey(key, &KeyListener::released);
}

void Input::releaseAll() {
  while (!fingers_.empty()) lift(fingers_.begin()->first, true);
  while (!heldKeys_.empty()) keyUp(*heldKeys_.begin());
}

void Input::sendKey(Key key, std::function<void(Key)> KeyListener::*handler) const {
  for (Node* node : listeningNodes()) {
    for (const KeyListener* listener : snapshot(node->agenda_->keyListeners)) {
      if (!node->isRunning() || !(listener->*handler)) continue;
      // Only presses can be swallowed. A release goes on to the listeners beneath, even to those
      // that were kept from hearing the press.
      const bool swallows = handler == &KeyListener::pressed && listener->swallows && listener->swallows(key);
      (listener->*handler)(key);
      if (swallows) return;
    }
  }
}

std::vector<Ref<Node>> Input::listeningNodes() const {
  std::vector<Ref<Node>> nodes;
  if (Scene* scene = director_.runningScene()) {
    scene->walk([&](Node& node) {
      if (node.agenda_) nodes.emplace_back(&node);
    });
  }
  std::ranges::reverse(nodes);
  return nodes;
}

}  // namespace engine
