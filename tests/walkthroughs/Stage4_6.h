#pragma once

#include "game/stages/chapter4/Stage4_6.h"
#include "support/StagePilot.h"

namespace game::stage4_6 {

inline Stage4_6Layer* stageOf(const StagePilot& pilot) {
  return pilot.stage<Stage4_6Layer>();
}

/// Taps the bar's button, and waits for the panel to land.
FakePurchaseLayer* openPanel(StagePilot& pilot);
/// From the start: every coin that can be had without the sword, ending before the toll gate.
void gatherCoins(StagePilot& pilot);
/// Walks to the castle's door, opens it if need be, and goes in.
void enterShop(StagePilot& pilot);
void buy(StagePilot& pilot, Stage4_6Layer::Item item);
void leaveShop(StagePilot& pilot);
/// From the start to the shop, with the brick just bought.
void playToTheBrick(StagePilot& pilot);
/// From there to the win screen.
void catchTheKing(StagePilot& pilot);

}  // namespace game::stage4_6
