/*
 * Plays a stage in which a jump turns the hero over, so the sign of his vertical scale tells which
 * way up he is. The route is split at the ledge: one half leads up to it, the other leads from it
 * past the saws, the columns and the belt to the win. The helpers for flipping release the key
 * only once the scale has changed, or flip when he reaches a given x.
 */
#include "walkthroughs/Stage3_5.h"

#include "game/stages/chapter3/Stage3_5.h"

namespace game::stage3_5 {
namespace {

/// Like a finger, and unlike `StagePilot::jump`, it outlasts the frame in which a block comes loose
/// underfoot.
void flip(StagePilot& pilot) {
  const float before = pilot.hero()->scaleY();
  pilot.hold(Key::Space);
  pilot.surviveUntil([&] { return pilot.hero()->scaleY() != before; });
  pilot.release(Key::Space);
}

// This neither steers nor looks to the left: something must already be moving him right, and if he
// is past `x` he flips at once.
void flipAt(StagePilot& pilot, float x) {
  pilot.surviveUntil([&] { return pilot.hero()->x() >= x; });
  flip(pilot);
}

/// With the key held he flips at every landing, before the blocks have gone.
void zigzagOverTheColumns(StagePilot& pilot) {
  pilot.runRightUntil(760);
  pilot.jump();
  pilot.runRightUntil(890);
  pilot.hold(Key::Space);
  pilot.runRightUntil(1395);
  pilot.release(Key::Space);
  pilot.steer(eDirection::None);
  pilot.land();
  // The number of flips made with the key held is not fixed. If he has landed upside down, one
  // more jump turns him upright.
  if (pilot.hero()->scaleY() < 0) pilot.jump();
}

void rideTheBelt(StagePilot& pilot) {
  // No direction is held here, so it is the belt that brings him to each x. Four flips, an even
  // number, leave him the same way up as before.
  for (const float x : {1630, 1774, 1918, 2062}) flipAt(pilot, x);
  pilot.land();
  pilot.steer(eDirection::Right);
  flipAt(pilot, 2520);
  pilot.steer(eDirection::None);
  flipAt(pilot, 2650);
}

void play(StagePilot& pilot) {
  playToTheLedge(pilot);
  playFromTheLedge(pilot);
}

const Walkthrough::Registration registration({3, 5}, play);

}  // namespace

void bounceOffThePatch(StagePilot& pilot) {
  const Slime* slime = pilot.stage<Stage3_5Layer>()->getSlimeBegin();
  pilot.walkTo(70);
  pilot.surviveUntil([&] { return slime->x() < 130; });
  pilot.jumpTo(70);
  flip(pilot);
  pilot.surviveUntil([&] { return pilot.hero()->y() < 320; });
  pilot.dropTo(150);
}

void playToTheLedge(StagePilot& pilot) {
  pilot.awaitCurtain();
  bounceOffThePatch(pilot);
  pilot.runRightUntil(376);
  pilot.walkTo(320);
  pilot.seconds(1);
  pilot.jumpTo(320);
  pilot.runRightUntil(540);
  pilot.steer(eDirection::None);
}

void foolTheDodgingSaws(StagePilot& pilot) {
  pilot.land();
  pilot.walkTo(545);
  pilot.jumpTo(545);
  pilot.steer(eDirection::Left);
  pilot.surviveUntil([&] { return pilot.hero()->scaleY() > 0; });
  pilot.dropTo(545);
  pilot.runRightUntil(618);
  pilot.jumpTo(720);
}

void playFromTheLedge(StagePilot& pilot) {
  foolTheDodgingSaws(pilot);
  zigzagOverTheColumns(pilot);
  rideTheBelt(pilot);
  pilot.awaitWin();
}

}  // namespace game::stage3_5
