#pragma once

#include "game/stages/chapter4/Reagent.h"
#include "support/StagePilot.h"

namespace game::stage4_3 {

void enterTheLaboratory(StagePilot& pilot);
void leaveTheLaboratory(StagePilot& pilot);
/// Knocks the brick of that primary, and waits for its flask.
void fetch(StagePilot& pilot, Reagent::Kind primary);
/// Null unless there is one to be seen.
Reagent* flask(const StagePilot& pilot, Reagent::Kind kind);
/// Drags a flask into another, or into the hero.
void dragInto(StagePilot& pilot, Reagent::Kind kind, const Node* target);
void mixTheRainbow(StagePilot& pilot);
/// Runs for the lowest crate in the air, until the attempt ends.
void chaseTheGoods(StagePilot& pilot);

}  // namespace game::stage4_3
