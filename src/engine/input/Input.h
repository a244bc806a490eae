#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Listeners.h"

namespace engine {

class Director;
class Node;

/// Where a host delivers fingers and keys, between frames. They go to the running scene's listeners in
/// reverse draw order. Events that make no sense (a second press of a held key, say) are dropped.
class Input {
 public:
  explicit Input(Director& director) : director_(director) {}

  void touchDown(int finger, Vec2 location);
  void touchMove(int finger, Vec2 location);
  void touchUp(int finger, Vec2 location);
  /// Offered like a touch, but only to listeners that hear scrolls, until one takes it.
  void scroll(Vec2 location, Vec2 notches);
  void keyDown(Key key);
  void keyUp(Key key);
  /// Cancels every touch and releases every key.
  void releaseAll();

  /// False until all have heard a finger's `began`. A node that leaves the scene in mid-touch never hears the
  /// end; this is how it finds out.
  bool isDown(int finger) const { return fingers_.contains(finger); }

 private:
  struct Claim {
    Weak<Node> node;
    TouchListener* listener;
  };
  struct Finger {
    Touch touch;
    std::vector<Claim> claims;
  };

  std::vector<Ref<Node>> listeningNodes() const;
  void sendKey(Key key, std::function<void(Key)> KeyListener::*handler) const;
  void offer(Finger& finger) const;
  void lift(int finger, bool cancelled);

  Director& director_;
  std::map<int, Finger> fingers_;
  std::set<Key> heldKeys_;
};

}  // namespace engine
