/*
 * Plays stage 2-6 in two attempts: the first goes as far as the wall and is given up, and the
 * second repeats it and goes on to the win.
 */
#include "walkthroughs/Stage2_6.h"

#include "game/stages/chapter2/Stage2_6.h"
#include "walkthroughs/Stick.h"

namespace game::stage2_6 {
namespace {

void passTheLastStick(StagePilot& pilot) {
  pilot.walkTo(710);
  pilot.jumpTo(850);
  pilot.walkTo(1010);
  awaitAngle(pilot, pilot.stage<Stage2_6Layer>()->getEndStick(), 110);
  pilot.runRightUntil(1090);
  pilot.jump();
  pilot.runRightUntil(1312);
}

void play(StagePilot& pilot) {
  playToTheWall(pilot);
  pilot.restart();
  playToTheWall(pilot);
  pilot.jumpTo(660);
  passTheLastStick(pilot);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({2, 6}, play);

}  // namespace

void playToTheWall(StagePilot& pilot) {
  pilot.dropTo(400);
  pilot.walkTo(410);
  // The run starts only at this angle of the stick, since the way past it is open for part of its
  // swing.
  awaitAngle(pilot, pilot.stage<Stage2_6Layer>()->getUpStick(), -80);
  pilot.runRightUntil(432);
  pilot.jumpTo(612);
}

}  // namespace game::stage2_6
