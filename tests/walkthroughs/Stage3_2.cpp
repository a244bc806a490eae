#include "walkthroughs/Stage3_2.h"

#include "game/stages/chapter3/Stage3_2.h"

namespace game::stage3_2 {
namespace {

const Creature* beast(const StagePilot& pilot) {
  return pilot.stage<Stage3_2Layer>()->getCnm();
}

/// The first jump sends the mark away, and the second calls it back beneath him.
void outwitTheMark(StagePilot& pilot) {
  pilot.walkTo(1110);
  pilot.jumpTo(1110);
  pilot.runRightUntil(1150);
  pilot.jumpTo(1290);
}

/// The step falls when he comes back to the brink, and then it is safe to retreat over.
void springTheStep(StagePilot& pilot) {
  pilot.walkTo(1660);
  pilot.seconds(0.2f);
  pilot.walkTo(1700);
  pilot.seconds(1.5f);
}

/// Four flaps a second at most, to keep the hedge above the king's head.
void flyTheHedgeToTheKing(StagePilot& pilot) {
  pilot.steer(eDirection::Left);
  for (int flap = 0; flap < 40 && pilot.hero()->x() > 110 && !pilot.hero()->isFrozen; ++flap) {
    if (pilot.hero()->y() < 300) pilot.tapJump();
    pilot.seconds(0.25f);
  }
}

void play(StagePilot& pilot) {
  fetchTheGun(pilot);
  shootTheBeast(pilot);
  pilot.walkTo(1520);
  pilot.surviveUntil([&] { return !beast(pilot); });
  pilot.walkTo(2270);
  pilot.runLeftUntil(420);
  pilot.walkTo(410);
  pilot.seconds(2);
  flyTheHedgeToTheKing(pilot);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({3, 2}, play);

}  // namespace

void fetchTheGun(StagePilot& pilot) {
  pilot.awaitCurtain();
  outwitTheMark(pilot);
  pilot.runRightUntil(1500);
  pilot.jumpTo(1700);
  pilot.walkTo(1872);
  pilot.jumpTo(1872);
  pilot.walkTo(1750);
  pilot.jumpTo(1830);
  pilot.walkTo(1872);
  pilot.dropTo(1700);
  springTheStep(pilot);
}

void shootTheBeast(StagePilot& pilot) {
  pilot.walkTo(1740);
  pilot.hold(Key::Shift);
  pilot.surviveUntil([&] { return beast(pilot)->isDead; });
  pilot.release(Key::Shift);
}

}  // namespace game::stage3_2
