/*
 * Plays stage 1-1 from the curtain to the win as a chain of scripted moves on one StagePilot, and
 * registers the whole run under {1, 1}. The functions that start at the pipe or the river carry on
 * to the win, so a run can begin part of the way along. Targets are fixed x positions on the map,
 * so each leg relies on the hero standing where the one before left him.
 */
#include "walkthroughs/Stage1_1.h"

#include "game/stages/chapter1/Stage1_1.h"

namespace game::stage1_1 {
namespace {

/// The hidden brick spoils the jump over the grass, but once it shows it is the step that makes the jump.
void crossTheGrass(StagePilot& pilot) {
  pilot.walkTo(440);
  pilot.jumpTo(504);
  pilot.walkTo(710);
  pilot.jumpTo(710);
  pilot.walkTo(660);
  pilot.jumpTo(720);
  pilot.jumpTo(930);
}

void play(StagePilot& pilot) {
  playToThePipe(pilot);
  playFromThePipe(pilot);
}

const Walkthrough::Registration registration({1, 1}, play);

}  // namespace

void playToThePipe(StagePilot& pilot) {
  pilot.awaitCurtain();
  crossTheGrass(pilot);
  pilot.dropTo(1020);
}

void dropBehindTheSlime(StagePilot& pilot) {
  const Slime* slime = pilot.stage<Stage1_1Layer>()->getSlimeSync();
  pilot.walkTo(1110);
  pilot.walkTo(1020);
  pilot.jumpTo(984);
  // The drop to 1075 waits until the slime is left of 1012, so that he lands on its right, behind
  // it.
  pilot.surviveUntil([&] { return slime->x() < 1012; });
  pilot.dropTo(1075);
}

void passTheSlime(StagePilot& pilot) {
  dropBehindTheSlime(pilot);
  pilot.surviveUntil([&] { return pilot.picture("Slime_hand_with_sword.png"); });
  pilot.jumpTo(1075);
  pilot.runRightUntil(1260);
  pilot.jumpTo(1450);
}

void playFromThePipe(StagePilot& pilot) {
  passTheSlime(pilot);
  playFromTheRiver(pilot);
}

void playFromTheRiver(StagePilot& pilot) {
  pilot.walkTo(1608);
  pilot.jumpTo(1608);
  pilot.walkTo(1540);
  pilot.jumpTo(1610);
  pilot.runRightUntil(1630);
  pilot.jumpTo(1800);
  pilot.jumpTo(2020);
  pilot.runRightUntil(2075);
  for (int line = 1; line <= 8; ++line) pilot.continueDialog();
  pilot.awaitWin();
}

}  // namespace game::stage1_1
