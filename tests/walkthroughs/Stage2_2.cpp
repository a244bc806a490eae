/*
 * Plays stage 2-2: over two pits on moving bricks, up the three-cornered brick, and after the king
 * to the win. Shuttles and king are read live from the stage, so the waits follow their real
 * position and speed, while the walks and jumps between them use fixed x positions.
 */
#include "walkthroughs/Stage2_2.h"

#include "game/stages/chapter2/Stage2_2.h"

namespace game::stage2_2 {
namespace {

void rideUntil(StagePilot& pilot, const GameObject* shuttle, const StagePilot::Condition& condition) {
  // The condition counts only while he stands, so a ride cannot end in mid-air, before the jump on
  // to the shuttle has landed.
  pilot.keepPaceWith(shuttle, [&] { return pilot.isStanding() && condition(); });
}

void play(StagePilot& pilot) {
  playToThePillar(pilot);
  playFromThePillar(pilot);
}

const Walkthrough::Registration registration({2, 2}, play);

}  // namespace

void rideTheFirstShuttle(StagePilot& pilot) {
  const GameObject* shuttle = pilot.stage<Stage2_2Layer>()->getMoveBrick1();
  pilot.walkTo(85);
  // Both tests are needed: the shuttle must be near and still coming left, or it would be moving
  // away by the time he lands.
  pilot.surviveUntil([&] { return shuttle->x() < 215 && shuttle->getSpeed().x < 0; });
  pilot.jump();
  // The ride ends at rest, and the short walk then centres him on the shuttle for the jump that
  // follows.
  rideUntil(pilot, shuttle, [&] { return shuttle->getSpeed().x == 0; });
  pilot.walkTo(shuttle->x());
}

void playToThePillar(StagePilot& pilot) {
  pilot.awaitCurtain();
  rideTheFirstShuttle(pilot);
  pilot.jumpTo(550);
  pilot.walkTo(575);
}

void crossTheSecondPit(StagePilot& pilot) {
  const GameObject* shuttle = pilot.stage<Stage2_2Layer>()->getMoveBrick2();
  const GameObject* triBrick = pilot.stage<Stage2_2Layer>()->getTriBrick();
  pilot.walkTo(605);
  pilot.surviveUntil([&] { return shuttle->x() < 690 && shuttle->getSpeed().x < 0; });
  pilot.jump();
  rideUntil(pilot, shuttle, [&] { return shuttle->x() > 805; });
  pilot.runRightUntil(1075);
  pilot.walkTo(1110);
  pilot.surviveUntil([&] { return triBrick->getSpeed().x == 0; });
  pilot.jumpTo(triBrick->getMinX() + 26);
}

void chaseTheKing(StagePilot& pilot) {
  const ShitKing* king = pilot.stage()->getShitKing();
  pilot.walkTo(1830);
  pilot.jumpTo(1960);
  pilot.jumpTo(2095);
  pilot.steer(eDirection::Right);
  // He turns back only when the king has fled left of 2000, and then follows him west.
  pilot.surviveUntil([&] { return king->x() < 2000; });
  pilot.jumpTo(1960);
  pilot.runLeftUntil(1950);
  pilot.jumpTo(1835);
}

void playFromThePillar(StagePilot& pilot) {
  crossTheSecondPit(pilot);
  playFromTheTriBrick(pilot);
}

void playFromTheTriBrick(StagePilot& pilot) {
  pilot.tap(pilot.picture("HelloBoard4.png"));
  pilot.tap(pilot.picture("HelloBoard4.png"));
  pilot.walkTo(1290);
  pilot.jumpTo(1490);
  pilot.walkTo(1600);
  pilot.jumpTo(1730);
  chaseTheKing(pilot);
  pilot.jumpTo(1712);
  pilot.runRightUntil(1728);
  pilot.awaitWin();
}

}  // namespace game::stage2_2
