#pragma once

#include "game/Prelude.h"

namespace game {

/// Something that a finger can pull about. All but the handle may be left out.
struct Drag {
  /// A drag begins inside this node's box, grown by `margin` on each side.
  Weak<Node> handle;
  Vec2 margin{};
  bool swallows = false;
  /// Asked when a finger comes down on the handle; false refuses it.
  std::function<bool()> grabbed{};
  /// It stays put until a finger has pulled further than this, once. Then `cameLoose` is called.
  float stickiness = 0;
  std::function<void(const Touch&)> cameLoose{};
  /// By default the handle follows the finger.
  std::function<void(Vec2 delta)> moved{};
  std::function<void(const Touch&)> released{};
};

/// The listener belongs to `owner`, whose place in the draw order decides who hears a touch first.
void listenForDrags(Node* owner, Drag drag);

}  // namespace game
