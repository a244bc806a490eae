#include "walkthroughs/Stage2_4.h"

#include "game/stages/chapter2/Stage2_4.h"

namespace game::stage2_4 {
namespace {

void passUnderTheBlowers(StagePilot& pilot) {
  pilot.dropTo(650);
  pilot.flyTo({700, 450});
  pilot.walkTo(1140);
  pilot.flyTo({1140, 590});
  pilot.flyTo({1230, 590});
}

void hopThePushedBlock(StagePilot& pilot) {
  const GameObject* block = pilot.stage<Stage2_4Layer>()->getPushBlock();
  pilot.flyTo({500, 180});
  for (int frame = 0; frame < 300 && block->getMinX() < 400; ++frame) {
    pilot.flyTo({500, 305});
    pilot.frames();
  }
  pilot.flyTo({300, 305});
}

void play(StagePilot& pilot) {
  playToTheLowerStorey(pilot);
  hopThePushedBlock(pilot);
  pilot.steer(eDirection::Left);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({2, 4}, play);

}  // namespace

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
