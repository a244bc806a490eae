/*
 * Takes the hero down from ledge to ledge, timing each step by his height on the screen. The three
 * descents must run in order, since each takes up where the one before has left him. After the
 * last, the view is dragged again and again until the stage has ended.
 */
#include "walkthroughs/Stage3_3.h"

namespace game::stage3_3 {
namespace {

float heightOnScreen(const StagePilot& pilot) {
  return pilot.onScreen(pilot.hero()->position()).y;
}

void holdBackTheView(StagePilot& pilot) {
  const float middle = visibleSize().width / 2;
  while (!pilot.stage()->hasEnded()) {
    if (heightOnScreen(pilot) > 300) pilot.drag({middle, 350}, {middle, 150}, 0.5f);
    pilot.frames();
  }
}

void play(StagePilot& pilot) {
  descendToTheFake(pilot);
  descendToTheSwitch(pilot);
  reachTheLastFloat(pilot);
  holdBackTheView(pilot);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({3, 3}, play);

}  // namespace

void stepDown(StagePilot& pilot, float edge, float x) {
  // He waits 25 short of the edge, on the side he comes from: at 240, with the edge at 176, he
  // stops at 201.
  pilot.walkTo(edge < pilot.hero()->x() ? edge + 25 : edge - 25);
  pilot.surviveUntil([&] { return heightOnScreen(pilot) > 375; });
  const float ledge = pilot.hero()->y();
  // Having sunk more than 10 below the height noted on the ledge is what counts as having stepped
  // off.
  pilot.surviveUntil([&] {
    pilot.steerFor(edge);
    return pilot.hero()->y() < ledge - 10;
  });
  pilot.dropTo(x);
}

void descendToTheFake(StagePilot& pilot) {
  pilot.land();
  stepDown(pilot, 160, 240);
  stepDown(pilot, 176, 176);
  pilot.walkTo(270);
  stepDown(pilot, 200, 100);
}

void descendToTheSwitch(StagePilot& pilot) {
  stepDown(pilot, 136, 90);
  stepDown(pilot, 136, 110);
  stepDown(pilot, 160, 250);
}

void reachTheLastFloat(StagePilot& pilot) {
  pilot.walkTo(255);
  pilot.jumpTo(125);
  // The saws will be back at the top the moment he lands up there.
  pilot.surviveUntil([&] { return heightOnScreen(pilot) < 150; });
  pilot.jumpTo(202);
  stepDown(pilot, 176, 110);
  stepDown(pilot, 160, 70);
}

}  // namespace game::stage3_3
