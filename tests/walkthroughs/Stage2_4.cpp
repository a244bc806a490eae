#include "walkthroughs/Stage2_4.h"

#include "game/stages/chapter2/Stage2_4.h"

namespace game::stage2_4 {
namespace {

/// One frame of flight. Returns whether he is at `x`.
bool flapFor(StagePilot& pilot, float x, float y) {
  if (pilot.hero()->y() < y && pilot.hero()->getSpeed().y < 5) {
    pilot.hold(Key::Space);
  } else {
    pilot.release(Key::Space);
  }
  return pilot.steerFor(x);
}

void flyUntil(StagePilot& pilot, float x, float y, const Driver::Condition& done) {
  pilot.surviveUntil([&] { return flapFor(pilot, x, y) && done(); });
  pilot.release(Key::Space);
}

void passUnderTheBlowers(StagePilot& pilot) {
  pilot.dropTo(650);
  flyTo(pilot, 1140, 440);
  flyUntil(pilot, 1140, 590, [&] { return pilot.hero()->y() > 590; });
  flyTo(pilot, 1230, 590);
}

void hopThePushedBlock(StagePilot& pilot) {
  const GameObject* block = pilot.stage<Stage2_4Layer>()->getPushBlock();
  flyTo(pilot, 500, 180);
  flyUntil(pilot, 500, 305, [&] { return block->getMinX() > 400; });
  flyTo(pilot, 300, 305);
}

void play(StagePilot& pilot) {
  playToTheLowerStorey(pilot);
  hopThePushedBlock(pilot);
  pilot.steer(eDirection::Left);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({2, 4}, play);

}  // namespace

void flyTo(StagePilot& pilot, float x, float y) {
  flyUntil(pilot, x, y, [] { return true; });
}

void takeTheWing(StagePilot& pilot) {
  pilot.awaitCurtain();
  pilot.walkTo(360);
}

void playToTheFirstWell(StagePilot& pilot) {
  takeTheWing(pilot);
  pilot.runRightUntil(436);
  pilot.walkTo(400);
  pilot.seconds(1);
  pilot.walkTo(590);
}

void playToTheLowerStorey(StagePilot& pilot) {
  playToTheFirstWell(pilot);
  passUnderTheBlowers(pilot);
  pilot.land();
  pilot.dropTo(1700);
  pilot.walkTo(1400);
}

}  // namespace game::stage2_4
