#pragma once

// The engine's everyday vocabulary, under its short names, for all of the game.

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/core/PerLaunch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

}  // namespace game
