#include "walkthroughs/Stage1_2.h"

namespace game::stage1_2 {
namespace {

/// The one brick that shows breaks under the hero, so he does not stay on it.
void crossTheFallingFloor(StagePilot& pilot) {
  pilot.runRightUntil(490);
  pilot.jumpTo(650);
  pilot.jumpTo(880);
}

/// Breaks the brick overhead first, bounces off the one that falls, and clears the cloud.
void leapTheCloud(StagePilot& pilot) {
  pilot.jumpTo(1272);
  pilot.runRightUntil(1285);
  pilot.jumpTo(1420);
  pilot.seconds(0.1f);
  pilot.jumpTo(1660);
}

void play(StagePilot& pilot) {
  playToTheSwitch(pilot);
  playFromTheSwitch(pilot);
}

const Walkthrough::Registration registration({1, 2}, play);

}  // namespace

void climbTheBoard(StagePilot& pilot) {
  pilot.awaitFirstSight();
  pilot.runRightUntil(400);
  pilot.walkTo(290);
  pilot.seconds(0.1f);
  pilot.jumpTo(360);
}

void playToTheSwitch(StagePilot& pilot) {
  climbTheBoard(pilot);
  crossTheFallingFloor(pilot);
  rideTheBricks(pilot);
  leapTheCloud(pilot);
}

void rideTheBricks(StagePilot& pilot) {
  pilot.runRightUntil(1000);
  pilot.jumpTo(1104);
  const Node* brick =
      pilot.find<GameObject>([&](GameObject& object) { return pilot.hero()->standOn(&object); });
  pilot.keepPaceWith(brick, [&] { return brick->x() >= 1223; });
  pilot.walkTo(1244);
  pilot.seconds(2.2f);
  pilot.walkTo(1272);
}

void playFromTheChasm(StagePilot& pilot) {
  rideTheBricks(pilot);
  leapTheCloud(pilot);
  playFromTheSwitch(pilot);
}

void playFromTheSwitch(StagePilot& pilot) {
  pilot.runRightUntil(1945);
  pilot.runLeftUntil(1900);
  pilot.steer(eDirection::Right);
  pilot.awaitWin();
}

}  // namespace game::stage1_2
