/*
 * Wins a battle by tapping buttons: it buys soldiers until the money board is gone, goes on buying
 * until the beast is out, then drags two things off the girl's button and taps it. The steps
 * depend on that order. The buying loop is shared, and differs only in the condition that ends it.
 */
#include "walkthroughs/Stage3_6.h"

#include "game/stages/chapter3/Stage3_6.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game::stage3_6 {
namespace {

const Stage3_6Layer& battle(StagePilot& pilot) {
  return *pilot.stage<Stage3_6Layer>();
}

void dragAside(StagePilot& pilot, const Node* node, Vec2 offset) {
  pilot.drag(Driver::middleOf(node), Driver::middleOf(node) + offset, 0.5f);
  pilot.seconds(0.5f);
}

/// Until `done`, or for a generous number of taps.
void keepBuying(StagePilot& pilot, const Driver::Condition& done) {
  // Even taps buy melee soldiers and odd ones ranged. At a quarter of a second each, 400 taps last
  // at least 100 seconds; after that it only waits for `done`.
  for (int taps = 0; taps < 400 && !done(); ++taps)
    tapBriskly(pilot, taps % 2 == 0 ? battle(pilot).getMeleeBtn() : battle(pilot).getRangedBtn());
  pilot.surviveUntil(done);
}

void play(StagePilot& pilot) {
  pilot.awaitCurtain();
  for (int line = 1; line <= 4; ++line) pilot.continueDialog();
  explodeTheMoneyBoard(pilot);
  besiege(pilot);
  uncoverTheGirlButton(pilot);
  pilot.tap(battle(pilot).getGirlCnmBtn());
  pilot.awaitWin(30);
}

const Walkthrough::Registration registration({3, 6}, play);

}  // namespace

void tapBriskly(StagePilot& pilot, const Node* button) {
  pilot.tap(button);
  pilot.seconds(0.25f);
}

void explodeTheMoneyBoard(StagePilot& pilot) {
  // The board does not exist at first, and the condition below reads it without a null check, so
  // its creation has to be awaited.
  pilot.until([&] { return battle(pilot).getMoneyBoard(); });
  keepBuying(pilot, [&] { return !battle(pilot).getMoneyBoard()->isVisible(); });
}

void besiege(StagePilot& pilot) {
  keepBuying(pilot, [&] { return battle(pilot).getCnm(); });
}

void dragTheBoardAside(StagePilot& pilot) {
  dragAside(pilot, battle(pilot).getHello1()->getScale9Sprite(), {-150, 40});
}

void uncoverTheGirlButton(StagePilot& pilot) {
  dragTheBoardAside(pilot);
  dragAside(pilot, battle(pilot).getGrowBtn(), {110, 60});
}

}  // namespace game::stage3_6
