/*
 * Plays the stage by gathering coins, buying a sword, beating the slime, and returning to the shop
 * for the brick that catches the king. Some coins are taken from the purchase panel, whose
 * pictures belong to the interface, so their places are converted to map positions before he jumps
 * at them. `playToTheBrick` ends inside the shop, and `catchTheKing` starts by leaving it, so the
 * two fit together only in that order.
 */
#include "walkthroughs/Stage4_6.h"

#include "game/overlays/DPadLayer.h"

namespace game::stage4_6 {
namespace {

using Item = Stage4_6Layer::Item;

/// Where a node of the interface is on the map just now.
float mapX(const StagePilot& pilot, const Node* node) {
  return pilot.stage()->getMap()->toLocal(node->worldPosition()).x;
}

void robTheFirstTwoPacks(StagePilot& pilot) {
  pilot.walkTo(985);
  const FakePurchaseLayer* panel = openPanel(pilot);
  for (const int pack : {0, 1}) {
    // Worked out anew for each pack, because the walk may have scrolled the map beneath the panel.
    const float x = mapX(pilot, panel->packs()[pack].picture);
    pilot.walkTo(x - 20);
    pilot.jumpTo(x);
  }
  pilot.tap(panel->getBackBtn());
}

/// The third lies right of the screen's middle, where the hero gets only when the camera stops at the inlet.
void robTheThirdPack(StagePilot& pilot) {
  pilot.walkTo(940);
  pilot.seconds(1.5f);
  const Node* heap = openPanel(pilot)->packs()[2].picture;
  // He takes off 30 right of the heap, but never left of 710: a heap at 700 gives 730, while one
  // at 660 would give 690 and so becomes 710.
  const float takeOff = std::max(mapX(pilot, heap) + 30, 710.0f);  // It may hang over the water.
  pilot.walkTo(takeOff);
  pilot.steer(eDirection::Left);
  pilot.jump();
  // The heap vanishes when it is taken, and he turns back in mid-air to land where he took off.
  pilot.surviveUntil([&] { return !heap->isVisible(); });
  pilot.dropTo(takeOff);
}

void climbTheLedges(StagePilot& pilot) {
  pilot.walkTo(1680);
  pilot.jumpTo(1680);
  pilot.walkTo(1410);
  pilot.jumpTo(1470);
  pilot.jumpTo(1436);
  pilot.walkTo(1540);
  pilot.runLeftUntil(1410);
  pilot.dropTo(1370);
  pilot.walkTo(1420);
  pilot.runLeftUntil(1300);
  pilot.jumpTo(1100);  // Through the coin on the counter.
}

/// The floor is already falling when he jumps off it.
void takeTheTrail(StagePilot& pilot) {
  pilot.runRightUntil(1800);
  pilot.jumpTo(1925);
  pilot.walkTo(1900);
}

void beatTheSlime(StagePilot& pilot) {
  pilot.jumpTo(2115);
  pilot.surviveUntil([&] { return pilot.picture("Slime_tear.png"); });
  pilot.dropTo(2060);
}

void play(StagePilot& pilot) {
  playToTheBrick(pilot);
  catchTheKing(pilot);
}

const Walkthrough::Registration registration({4, 6}, play);

}  // namespace

FakePurchaseLayer* openPanel(StagePilot& pilot) {
  pilot.tap(pilot.picture("Cash.png"));
  pilot.seconds(0.6f);
  // The panel is fetched only after the tap and the pause, and callers read its packs without a
  // null check.
  return stageOf(pilot)->getFakePurchaseLayer();
}

void gatherCoins(StagePilot& pilot) {
  pilot.awaitCurtain();
  robTheFirstTwoPacks(pilot);
  robTheThirdPack(pilot);
  climbTheLedges(pilot);
  takeTheTrail(pilot);
}

void enterShop(StagePilot& pilot) {
  pilot.walkTo(2142);
  // The door is tapped only while this picture is there, so a visit that finds it already open
  // goes straight in.
  if (pilot.picture("Castle_1.png")) pilot.tap(pilot.onScreen({2142, 150}));
  pilot.seconds(0.3f);
  pilot.tap(pilot.picture("Thumb_dpad_door_into.png"));
  pilot.until([&] { return stageOf(pilot)->isInShop(); });
  pilot.seconds(1);
}

void buy(StagePilot& pilot, Item item) {
  pilot.tap(stageOf(pilot)->getShopBoard(item)->getButton());
  pilot.seconds(0.5f);
}

void leaveShop(StagePilot& pilot) {
  pilot.tap(pilot.picture("Thumb_dpad_door_out.png"));
  // The next step is usually a walk, so he is not out until the pad is back on the screen.
  pilot.until([&] { return pilot.stage()->getDPadLayer()->isVisible(); });
}

void playToTheBrick(StagePilot& pilot) {
  gatherCoins(pilot);
  enterShop(pilot);
  buy(pilot, Item::Sword);
  leaveShop(pilot);
  // The sword comes from the first visit and the brick from the second, with the slime beaten in
  // between.
  beatTheSlime(pilot);
  enterShop(pilot);
  buy(pilot, Item::QuestionBrick);
}

void catchTheKing(StagePilot& pilot) {
  leaveShop(pilot);
  pilot.walkTo(1925);
  pilot.jumpTo(1925);
  pilot.walkTo(2010);
  pilot.seconds(1);
  pilot.jumpTo(1940);
  pilot.awaitWin();
}

}  // namespace game::stage4_6
