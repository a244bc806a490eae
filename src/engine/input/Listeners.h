#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

enum class Key { Back = 6, Backspace = 7, Return = 10, Shift = 12, Left = 26, Right = 27, Space = 59 };

/// One finger, in world coordinates.
struct Touch {
  int finger = 0;
  Vec2 location;
  Vec2 previous;
  Vec2 start;

  Vec2 delta() const { return location - previous; }
};

/// A turn of the mouse wheel, or a scroll with two fingers on a touchpad, with the pointer at `location`.
struct Scroll {
  Vec2 location;
  /// In notches of a wheel, of which a touchpad gives fractions. Positive y asks to see what lies above, and
  /// positive x what lies to the right, as a finger that moves the other way would show it.
  Vec2 notches;
};

/// Hears touches for a node, hidden or not, while that is in the running scene. Any handler may be left out.
struct TouchListener {
  /// Whether a claimed touch is kept from the listeners beneath. Read after `began` has returned.
  bool swallows = false;
  /// Returns whether the listener claims the touch; only then does it hear the rest.
  std::function<bool(const Touch&)> began{};
  std::function<void(const Touch&)> moved{};
  std::function<void(const Touch&)> ended{};
  /// The system took the finger away. A listener without this handler hears `ended`.
  std::function<void(const Touch&)> cancelled{};
  /// Returns whether the listener takes the scroll; then none beneath hears it. It need not claim a touch.
  std::function<bool(const Scroll&)> scrolled{};
};

struct KeyListener {
  /// Whether a press of that key is kept from the listeners beneath. Asked before `pressed` is called.
  std::function<bool(Key)> swallows{};
  std::function<void(Key)> pressed{};
  std::function<void(Key)> released{};
};

}  // namespace engine
