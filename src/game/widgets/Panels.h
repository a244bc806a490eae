#pragma once

#include <functional>
#include <string_view>

#include "game/Prelude.h"

// How panels and dialogs come and go. A panel is anchored at its centre, in a parent that spans the screen.

namespace game {

class GameObject;

/// Adds a panel that waits out of sight above the screen.
GameObject* addParkedPanel(std::string_view file, Node* parent, int z = 1);
/// Where `panel` stands when it is centred with its bottom edge at `bottom`.
Vec2 restingPlace(const Node* panel, float bottom);

/// The panel falls past its resting place and bounces back to it, in half a second.
void dropIn(Node* panel, float bottom, std::function<void()> landed = {});
/// The panel dips and then flies out at the top, in half a second.
void liftOut(Node* panel, std::function<void()> gone = {});
/// The same, for a panel that must go further up than its own height asks.
void liftOutTo(Node* panel, float y, std::function<void()> gone = {});
/// The node appears, swells and settles, in 0.4 s.
void popIn(Node* node, std::function<void()> settled = {});

}  // namespace game
