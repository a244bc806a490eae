#include "walkthroughs/Stage2_1.h"

#include "game/stages/chapter2/Stage2_1.h"

namespace game::stage2_1 {
namespace {

/// Straight up first, so as not to knock his head on what he is climbing.
void climbTo(StagePilot& pilot, float x) {
  pilot.jump();
  pilot.seconds(0.2f);
  pilot.dropTo(x);
}

/// The hidden brick spoils the jump from the far rim, but once it shows it is a step.
void crossTheFirstPlatform(StagePilot& pilot) {
  pilot.jumpTo(862);
  pilot.jumpTo(862);
  pilot.walkTo(844);
  climbTo(pilot, 890);
  pilot.jumpTo(1085);
  pilot.jumpTo(1268);
}

/// Walks along with the platform, knocks out two bricks, and climbs them on its way back.
void crossTheSaws(StagePilot& pilot) {
  const Node* platform = pilot.pictures("Float_120.png").back();

  pilot.runRightUntil(1385);
  pilot.jumpTo(1570);
  pilot.keepPaceWith(platform, [&] { return platform->x() > 1745; });
  pilot.jumpTo(1752);
  pilot.keepPaceWith(platform, [&] { return platform->x() > 1805; });
  pilot.keepPaceWith(platform, [&] { return platform->x() < 1675; });
  pilot.jumpTo(1780);
  pilot.runRightUntil(1795);
  pilot.jumpTo(2020);
}

void play(StagePilot& pilot) {
  climbThePipe(pilot);
  playFromThePipe(pilot);
}

const Walkthrough::Registration registration({2, 1}, play);

}  // namespace

void releaseThePoison(StagePilot& pilot) {
  pilot.runRightUntil(420);
  pilot.jumpTo(500);
  pilot.walkTo(528);
  pilot.jumpTo(528);
}

void bounceThePoison(StagePilot& pilot) {
  const GameObject* poison = pilot.stage<Stage2_1Layer>()->getPoison();
  pilot.walkTo(488);
  pilot.surviveUntil([&] { return poison->x() < 510; });
  pilot.jumpTo(488);
}

void helpTheSlimeOverTheHole(StagePilot& pilot, float x) {
  const Slime* slime = pilot.stage<Stage2_1Layer>()->getSlimeSync();
  pilot.surviveUntil([&] {
    pilot.steerFor(x);
    return slime->x() > 420 && slime->canJump();
  });
  pilot.jumpTo(x);
}

void retreatOntoTheBricks(StagePilot& pilot) {
  pilot.walkTo(568);
  pilot.surviveUntil([&] { return pilot.stage<Stage2_1Layer>()->getPoison()->x() > 600; });
  climbTo(pilot, 540);
}

void climbThePipe(StagePilot& pilot) {
  pilot.awaitCurtain();
  releaseThePoison(pilot);
  bounceThePoison(pilot);
  helpTheSlimeOverTheHole(pilot, 540);
  retreatOntoTheBricks(pilot);
  climbFromTheSlime(pilot);
}

void climbFromTheSlime(StagePilot& pilot) {
  pilot.surviveUntil([&] { return pilot.picture("Slime_tear.png"); });
  pilot.dropTo(660);
  pilot.jumpTo(748);
  pilot.jumpTo(780);
}

void playFromThePipe(StagePilot& pilot) {
  crossTheFirstPlatform(pilot);
  pilot.jumpTo(1360);
  crossTheSaws(pilot);
  pilot.runRightUntil(2055);
  pilot.awaitWin();
}

}  // namespace game::stage2_1
