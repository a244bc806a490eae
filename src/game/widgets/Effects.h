#pragma once

#include "game/Prelude.h"

// Flourishes that take no part in the physics.

namespace game {

class GameObject;

/// Up by `height` and down again, `seconds` each way, for ever.
Action bobbing(float height, float seconds);
/// Sideways by `distance` and back, `seconds` each way, once.
Action shudder(float distance, float seconds);
/// Fades out as it moves by `offset`, and is removed.
Action driftAway(float seconds, Vec2 offset);

/// Makes the node transparent at once, so that it shows in no frame before the fade begins.
void fadeInFromNothing(Node* node, float seconds);
/// The quarters of its picture ("X_lt.png" to "X_rb.png" for "X.png") fly apart. `whole` stays as it is.
void burstIntoQuarters(const Sprite* whole);

/// A blast that swells, lingers and goes. It makes no sound.
void explode(Node* parent, Vec2 centre, int z, std::string_view picture = "PrompaLayer_explosion.png",
             float fullScale = 1);
/// What is left for a moment where somebody has just vanished, with its whoosh.
GameObject* openBlackHole(Node* parent, Vec2 centre, int z);

}  // namespace game
