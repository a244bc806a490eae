#pragma once

#include <limits>
#include <span>

#include "game/Prelude.h"

// Scenery that no edge of a screen cuts: a tree, a cloud or a fence is shown whole or not at all, whatever
// the width of the screen.

namespace game {

class GameObject;

/// A stretch of x, from its left end to its right.
struct Span {
  float from = -std::numeric_limits<float>::infinity();
  float to = std::numeric_limits<float>::infinity();
};

/// Where a thing `width` wide that would begin at `left` begins so that each of `views` shows it whole or not
/// at all, and it stays within `room`. The views are what screens show, in the thing's parent's space. It
/// moves the least; at a tie it goes where more views show it, and then to the left. Where `room` leaves no
/// such place, it stays.
float uncutLeft(float left, float width, std::span<const Span> views, Span room = {});

/// Puts the left-bottom corner of `prop` at `corner`, moved along x as `uncutLeft` says.
void plantUncut(GameObject* prop, Vec2 corner, std::span<const Span> views, Span room = {});

}  // namespace game
