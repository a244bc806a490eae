/*
 * Plays stage 1-5: brings the couple together, shoots the stick away, and goes on past the pit to
 * the win. The firing helpers work on whatever the hero is doing at the time, while the playFrom
 * functions expect him at a fixed place and run through to the end.
 */
#include "walkthroughs/Stage1_5.h"

#include "game/stages/chapter1/Stage1_5.h"

namespace game::stage1_5 {
namespace {

/// The boy must be downstairs before the girl sets out, or she walks past underneath him.
void makeTheMatch(StagePilot& pilot) {
  pilot.walkTo(660);
  pilot.runLeftUntil(310);
  pilot.jumpTo(220);
  pilot.surviveUntil([&] { return pilot.picture("LoveHeart_1.png"); });
}

void play(StagePilot& pilot) {
  pilot.awaitCurtain();
  makeTheMatch(pilot);
  playFromTheCouple(pilot);
}

const Walkthrough::Registration registration({1, 5}, play);

}  // namespace

void fire(StagePilot& pilot) {
  pilot.press(Key::Shift);
}

void fireAtHeight(StagePilot& pilot, float y) {
  pilot.jump();
  // The shot leaves on the way up, in the first frame at or above `y`, so `y` must be within reach
  // of a standing jump.
  pilot.surviveUntil([&] { return pilot.hero()->y() >= y; });
  fire(pilot);
  pilot.land();
}

Vec2 dragFireButtonTo(StagePilot& pilot, Vec2 point) {
  const Vec2 home = StagePilot::middleOf(pilot.picture("Thumb_dpad_fire.png"));
  pilot.drag(home, point);
  return home;
}

void playFromTheCouple(StagePilot& pilot) {
  pilot.walkTo(1120);
  for (int hit = 1; hit <= 5; ++hit) fireAtHeight(pilot, 230);
  pilot.surviveUntil([&] { return !pilot.stage<Stage1_5Layer>()->getStick(); }, 1);
  playFromThePit(pilot);
}

void playFromThePit(StagePilot& pilot) {
  pilot.runRightUntil(1525);
  pilot.jumpTo(1760);
  pilot.walkTo(1860);
  // The tap lands on the spot the button has just left, because the drag returns its old middle.
  pilot.tap(dragFireButtonTo(pilot, {visibleSize().width - 200, 220}));
  pilot.surviveUntil([&] { return !pilot.picture("Cnm.png"); });
  pilot.runRightUntil(2220);
  pilot.awaitWin();
}

}  // namespace game::stage1_5
