#include "walkthroughs/Stage4_4.h"

namespace game::stage4_4 {
namespace {

/// Takes off at `fromX`, and jumps again once he has sunk to the height `againY`.
void doubleJump(StagePilot& pilot, float fromX, float againY, float toX) {
  pilot.runRightUntil(fromX);
  pilot.jump();
  pilot.surviveUntil([&] { return pilot.hero()->getSpeed().y < 0 && pilot.hero()->y() < againY; });
  pilot.tapJump();
  pilot.dropTo(toX);
}

void revealTheStairs(StagePilot& pilot) {
  pilot.walkTo(372);
  pilot.jumpTo(372);
  pilot.walkTo(330);
  pilot.jumpTo(360);
  pilot.jumpTo(360);
}

/// From the lower of the two steps.
void climbToTheUpperRow(StagePilot& pilot) {
  pilot.walkTo(390);
  pilot.jumpTo(325);
  pilot.jumpTo(400);
}

void play(StagePilot& pilot) {
  playToTheCheckpoint(pilot);
  playFromTheCheckpoint(pilot);
}

const Walkthrough::Registration registration({4, 4}, play);

}  // namespace

void revealTheCeiling(StagePilot& pilot, float takeOffX) {
  pilot.runRightUntil(takeOffX);
  pilot.hold(Key::Space);
  pilot.frames(4);
  pilot.release(Key::Space);
  pilot.surviveUntil([&] { return pilot.hero()->getSpeed().y <= 0; });
  pilot.dropTo(540);
}

void playToTheCheckpoint(StagePilot& pilot) {
  pilot.awaitCurtain();
  revealTheStairs(pilot);
  climbToTheUpperRow(pilot);
  revealTheCeiling(pilot);
  pilot.walkTo(520);
  pilot.jumpTo(390);
  climbToTheUpperRow(pilot);
  pilot.runRightUntil(570);
  pilot.jumpTo(670);
  pilot.runRightUntil(685);
  pilot.jumpTo(1000);
  pilot.walkTo(1030);
}

void awaitTheDoubleJump(StagePilot& pilot) {
  pilot.runRightUntil(1150);
  pilot.jumpTo(1248);
  pilot.surviveUntil([&] { return pilot.picture("Thumb_dpad_double_jump.png"); });
}

/// An early jump passes through the hidden brick from the side; one from the very edge would knock it.
void crossTheFirstGap(StagePilot& pilot) {
  doubleJump(pilot, 1410, 280, 1770);
}

void playFromTheCheckpoint(StagePilot& pilot) {
  awaitTheDoubleJump(pilot);
  playWithTheDoubleJump(pilot);
}

void playWithTheDoubleJump(StagePilot& pilot) {
  crossTheFirstGap(pilot);
  doubleJump(pilot, 1995, 330, 2304);
  doubleJump(pilot, 2310, 400, 2650);
  pilot.runRightUntil(2706);
  pilot.awaitWin();
}

}  // namespace game::stage4_4
