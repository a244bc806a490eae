/*
 * Plays the stage in two legs, the cloud ride and the way from the bridge to the win. The second
 * leg takes nothing from the first but the hero's place, so it can also start at the checkpoint.
 * The bridge is crossed twice, because he has to come back to a shelter until the door is open.
 */
#include "walkthroughs/Stage3_4.h"

#include "game/stages/chapter3/Stage3_4.h"

namespace game::stage3_4 {
namespace {

constexpr float kShelterX = 840;

void climbOverTheCastle(StagePilot& pilot) {
  pilot.jumpTo(1510);
  pilot.jumpTo(1430);
  pilot.jumpTo(1600);
  pilot.runRightUntil(2030);
  pilot.dropTo(2130);
}

void outflankTheKing(StagePilot& pilot) {
  pilot.seconds(0.1f);
  pilot.jumpTo(2080);
  pilot.steer(eDirection::Right);
}

void play(StagePilot& pilot) {
  rideTheCloud(pilot);
  playFromTheBridge(pilot);
}

const Walkthrough::Registration registration({3, 4}, play);

}  // namespace

void rideTheCloud(StagePilot& pilot) {
  pilot.awaitCurtain();
  const Node& slime = pilot.requirePicture("Slime_pray_laugh.png");
  const Node& cloud = pilot.requirePicture("Cloud_2_cute.png");
  pilot.runLeftUntil(slime.x() + 100);
  pilot.jumpTo(40);
  // He jumps again only if the first jump has left him lower than the cloud.
  if (pilot.hero()->y() < cloud.y()) pilot.jumpTo(40);
  const auto isOverTheSaws = [&] { return cloud.x() > 395; };
  pilot.keepPaceWith(&cloud, isOverTheSaws, 35);
  pilot.jumpTo(690);
}

void crossTheBridge(StagePilot& pilot) {
  pilot.walkTo(720);
  pilot.runRightUntil(770);
  pilot.jumpTo(980);
}

void openTheDoor(StagePilot& pilot) {
  crossTheBridge(pilot);
  pilot.walkTo(1130);
  pilot.runLeftUntil(980);
  pilot.jumpTo(800);
  pilot.walkTo(kShelterX);
  pilot.jumpTo(kShelterX);
  // The door counts as open when its rotation reads exactly 0. The second crossing then starts
  // with a walk back from 840 to 720.
  pilot.surviveUntil([&] { return pilot.stage<Stage3_4Layer>()->getDoor()->rotation() == 0; });
  crossTheBridge(pilot);
  pilot.walkTo(1440);
}

void playFromTheBridge(StagePilot& pilot) {
  openTheDoor(pilot);
  climbOverTheCastle(pilot);
  outflankTheKing(pilot);
  pilot.awaitWin();
}

}  // namespace game::stage3_4
