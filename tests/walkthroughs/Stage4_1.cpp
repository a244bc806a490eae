#include "walkthroughs/Stage4_1.h"

#include "game/stages/chapter4/Stage4_1.h"

namespace game::stage4_1 {
namespace {

constexpr float kUnderTheBrick = 1020;
constexpr float kOnTheSecondTower = 1190;

const Stage4_1Layer& gorge(StagePilot& pilot) {
  return *pilot.stage<Stage4_1Layer>();
}

/// Jumps, and steers for a missile that is moving, `lead` px from its middle.
void board(StagePilot& pilot, const GameObject* missile, float lead = 0) {
  pilot.jump();
  const auto isAboard = [&] { return pilot.hero()->standOn(missile); };
  pilot.keepPaceWith(missile, isAboard, lead);
  pilot.steer(eDirection::None);
}

void climbTheCliff(StagePilot& pilot) {
  pilot.surviveUntil([&] { return gorge(pilot).getMissile2(); });
  board(pilot, gorge(pilot).getMissile2(), 30);
  pilot.jumpTo(770);
}

/// He holds the jump key, so that the tower has no time to sink between the knocks.
void breakTheBrick(StagePilot& pilot) {
  pilot.runRightUntil(840);
  pilot.jumpTo(990);
  pilot.runRightUntil(1000);
  pilot.hold(Key::Space);
  pilot.surviveUntil([&] {
    pilot.steerFor(kUnderTheBrick);
    return gorge(pilot).getHiddenUn()->isUsedUp;
  });
  pilot.release(Key::Space);
}

void sinkTheSecondTower(StagePilot& pilot) {
  pilot.jumpTo(kOnTheSecondTower);
  pilot.surviveUntil([&] { return gorge(pilot).getTower2()->getMaxY() < 350; });
}

void jumpOffOverTheTree(StagePilot& pilot) {
  pilot.surviveUntil([&] { return pilot.hero()->x() > 1450; });
  pilot.jumpTo(1650);
  playFromTheSlabs(pilot);
}

/// A hero who is quick about it stays ahead of the missile, and needs no second trip.
void play(StagePilot& pilot) {
  playToTheCliff(pilot);
  breakTheBrick(pilot);
  sinkTheSecondTower(pilot);
  const GameObject* missile = gorge(pilot).getMissile1();
  board(pilot, missile);
  jumpOffOverTheTree(pilot);
}

const Walkthrough::Registration registration({4, 1}, play);

}  // namespace

void pullThePipeOut(StagePilot& pilot) {
  pilot.drag(pilot.onScreen({48, 390}), pilot.onScreen({160, 390}));
}

void playToTheCliff(StagePilot& pilot) {
  pilot.awaitCurtain();
  pullThePipeOut(pilot);
  pilot.dropTo(250);
  pilot.runRightUntil(290);
  pilot.jumpTo(460);
  pilot.steer(eDirection::Right);
  climbTheCliff(pilot);
}

void playFromTheCliff(StagePilot& pilot) {
  breakTheBrick(pilot);
  sinkTheSecondTower(pilot);
  pilot.jumpTo(1000);
  pilot.jumpTo(860);
  pilot.runLeftUntil(770);
  pilot.jumpTo(570);
  pilot.walkTo(535);
  climbTheCliff(pilot);
  boardFromTheCliff(pilot);
  jumpOffOverTheTree(pilot);
}

void boardFromTheCliff(StagePilot& pilot) {
  const GameObject* missile = gorge(pilot).getMissile1();
  pilot.surviveUntil([&] { return missile->getMaxX() > pilot.hero()->x() - 70; });
  board(pilot, missile);
}

/// From the lower slab's very edge he jumps outwards, and comes back onto the upper one.
void crossTheSlabs(StagePilot& pilot) {
  pilot.runRightUntil(1800);
  pilot.jumpTo(1910);
  pilot.runLeftUntil(1896);
  pilot.jump();
  pilot.surviveUntil([&] { return pilot.hero()->getMinY() > 390; });
  pilot.dropTo(1920);
  pilot.runRightUntil(2060);
  pilot.dropTo(2150);
}

void playFromTheSlabs(StagePilot& pilot) {
  crossTheSlabs(pilot);
  pilot.runRightUntil(2205);
  pilot.walkTo(2000);
  pilot.surviveUntil([&] { return gorge(pilot).getBigSlime()->x() < 2150; });
  pilot.steer(eDirection::Right);
  pilot.jump();
  pilot.runRightUntil(2470);
  pilot.awaitWin();
}

}  // namespace game::stage4_1
