/*
 * Plays stage 2-5 from the curtain to the win, in legs that each hand over to the next: up the
 * pipes, round the first stick, over the climbing brick, to the gun and back for the last shot.
 * The order matters, since followTheStickRound watches the angle of the same stick that
 * blowUpTheStick then waits to see gone. The playFrom functions enter the chain at a later leg and
 * run it to the end.
 */
#include "walkthroughs/Stage2_5.h"

#include "game/stages/chapter2/Stage2_5.h"
#include "walkthroughs/Stick.h"

namespace game::stage2_5 {
namespace {

Stage2_5Layer& stageOf(StagePilot& pilot) {
  return *pilot.stage<Stage2_5Layer>();
}

/// With the jump key held, he is off each pipe before its missiles are out.
void bounceUpThePipes(StagePilot& pilot) {
  pilot.hold(Key::Space);
  for (const float x : {290, 385, 480, 575}) {
    pilot.surviveUntil([&] {
      pilot.steerFor(x);
      // Close to the pipe and rising fast means that he has bounced off it, so only then does he
      // aim for the next. For the pipe at 290 that is beyond 260, with an upward speed above 25.
      return pilot.hero()->x() > x - 30 && pilot.hero()->getSpeed().y > 25;
    });
  }
  pilot.release(Key::Space);
  pilot.dropTo(700);
}

void blowUpTheStick(StagePilot& pilot) {
  pilot.walkTo(1008);
  pilot.jumpTo(1008);
  pilot.seconds(0.6f);
  pilot.walkTo(1040);
  pilot.walkTo(925);
  pilot.surviveUntil([&] { return !stageOf(pilot).getStick1(); });
}

void lureTheSlimeOut(StagePilot& pilot) {
  const Slime* slime = stageOf(pilot).getBadSlime();
  pilot.runRightUntil(1122);
  pilot.walkTo(770);
  pilot.jumpTo(830);
  // He stays on his perch until the slime has passed to the left of 740, and comes down behind it.
  pilot.surviveUntil([&] { return slime->x() < 740; });
  pilot.walkTo(779);
  pilot.land();
}

void shootTheSlimes(StagePilot& pilot) {
  pilot.walkTo(2280);
  pilot.walkTo(2260);
  pilot.hold(Key::Shift);
  pilot.surviveUntil([&] { return pilot.picture("Slime_tear.png"); });
  // Hidden slimes and those at or left of 1600 do not count, or the key might be held for slimes
  // that the shots are not meant for.
  pilot.surviveUntil(
      [&] { return !pilot.find<Slime>([](Slime& slime) { return slime.isVisible() && slime.x() > 1600; }); });
  pilot.release(Key::Shift);
}

void play(StagePilot& pilot) {
  playToTheUpperBricks(pilot);
  playFromTheUpperBricks(pilot);
}

const Walkthrough::Registration registration({2, 5}, play);

}  // namespace

void sitOutTheSlimes(StagePilot& pilot) {
  pilot.awaitCurtain();
  pilot.jumpTo(280);
  pilot.walkTo(262);
  pilot.jumpTo(70);
  // He waits at 70 until the missiles are armed, because the climb up the pipes depends on them.
  pilot.surviveUntil([&] { return stageOf(pilot).areMissilesArmed(); });
}

void playToTheUpperBricks(StagePilot& pilot) {
  sitOutTheSlimes(pilot);
  pilot.walkTo(96);
  bounceUpThePipes(pilot);
  pilot.walkTo(920);
}

void followTheStickRound(StagePilot& pilot) {
  pilot.land();
  pilot.dropTo(1000);
  pilot.walkTo(930);
  awaitAngle(pilot, stageOf(pilot).getStick1(), 110, 3);
  pilot.walkTo(845);
  pilot.walkTo(862);
  pilot.walkTo(770);
  pilot.land();
  pilot.walkTo(940);
}

void playFromTheUpperBricks(StagePilot& pilot) {
  followTheStickRound(pilot);
  blowUpTheStick(pilot);
  lureTheSlimeOut(pilot);
  playFromTheClimbingBrick(pilot);
}

void playFromTheClimbingBrick(StagePilot& pilot) {
  pilot.walkTo(1296);
  for (int butt = 0; butt < 8; ++butt) pilot.jumpTo(1296);
  pilot.jumpTo(1330);
  pilot.walkTo(1322);
  pilot.jumpTo(1322);
  pilot.jump();
  // He rises straight up past 330 before moving right, as turning earlier would start the sideways
  // move too low.
  pilot.surviveUntil([&] { return pilot.hero()->y() > 330; });
  pilot.dropTo(1380);
  playFromTheStarBricks(pilot);
}

void fetchTheGun(StagePilot& pilot) {
  pilot.walkTo(2130);
  shootTheSlimes(pilot);
  pilot.walkTo(2135);
  // The targets run from right to left, and each jump starts where the last one landed, so leaving
  // one out would lengthen the next.
  for (const float x : {2020, 1920, 1820, 1730, 1640}) pilot.jumpTo(x);
}

void playFromTheStarBricks(StagePilot& pilot) {
  fetchTheGun(pilot);
  pilot.runLeftUntil(1606);
  pilot.jumpTo(1410);
  pilot.press(Key::Shift);
  pilot.awaitWin();
}

}  // namespace game::stage2_5
