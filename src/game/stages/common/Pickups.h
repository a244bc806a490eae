#pragma once

#include "game/stages/common/TrapStageLayer.h"

// What the hero can pick up to change his pad.

namespace game {

/// A bobbing wing. Taking it calls `changeToFlyMode`, and then `taken`.
GameObject* addWing(TrapStageLayer& stage, Vec2 corner, std::function<void()> taken = {});
/// The jump button becomes the fly button. The hero must be a `PlayerFly`.
void changeToFlyMode(TrapStageLayer& stage);
bool isInFlyMode(const TrapStageLayer& stage);

/// Makes a prop the gun: taking it adds the fire button, and then calls `taken`.
void offerGun(TrapStageLayer& stage, GameObject* gun, std::function<void()> taken = {});

}  // namespace game
