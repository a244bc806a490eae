#pragma once

#include <functional>

#include "game/Prelude.h"

namespace game {

/// Whether `key` is one of those that leave a screen.
constexpr bool isBackKey(Key key) {
  return key == Key::Back || key == Key::Backspace || key == Key::Return;
}

/// Calls `function` whenever such a key is released, for as long as `node` is in the running scene.
inline void listenForBackKey(Node* node, std::function<void()> function) {
  node->listenForKeys({.released = [function = std::move(function)](Key key) {
    if (isBackKey(key)) function();
  }});
}

}  // namespace game
