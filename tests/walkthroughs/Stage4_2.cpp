/*
 * Plays the stage from the rotating stick through the pit, over the water by boat, and on through
 * the pipe, the copycat slime and the tunnel. The legs are separate functions, so that play can
 * begin at the pit, the far bank or the tower as well as at the start. Within the pit the order
 * matters: the bomb has to be in hand before the fish can be killed with it, and the boat comes
 * after that.
 */
#include "walkthroughs/Stage4_2.h"

#include "game/stages/chapter4/Stage4_2.h"
#include "walkthroughs/Stick.h"

namespace game::stage4_2 {
namespace {

Stage4_2Layer* cellar(StagePilot& pilot) {
  return pilot.stage<Stage4_2Layer>();
}

/// In degrees clockwise from upright.
void awaitStickAt(StagePilot& pilot, float bearing) {
  // `awaitAngle` counts counter-clockwise, hence the sign. It also compares modulo 360, so a
  // bearing of 215 becomes -215, which matches a stick at 145.
  awaitAngle(pilot, cellar(pilot)->getStick1(), -bearing);
}

// Three frames of steering are enough to turn him while hardly moving him, and the two idle frames
// let him come to rest.
void face(StagePilot& pilot, eDirection direction) {
  pilot.steer(direction);
  pilot.frames(3);
  pilot.steer(eDirection::None);
  pilot.frames(2);
}

void knockAt(StagePilot& pilot, float x, int times = 1) {
  pilot.walkTo(x);
  for (int i = 0; i < times; ++i) pilot.jumpTo(x);
}

void stopTheStick(StagePilot& pilot) {
  pilot.walkTo(596);
  face(pilot, eDirection::Right);
  awaitStickAt(pilot, -70);
  pilot.jumpTo(pilot.hero()->x());
}

void fetchTheHelmet(StagePilot& pilot) {
  knockAt(pilot, 648);
  pilot.walkTo(540);
  pilot.jumpTo(590);
  pilot.walkTo(640);
  pilot.walkTo(580);
  pilot.dropTo(530);
}

/// It lunges at the third look back, which is best had over with in the open.
void dodgeTheCreepingSlime(StagePilot& pilot) {
  const Slime* slime = cellar(pilot)->getSlime1();
  // Without a slime the loop below might never see its picture, so there is nothing to do.
  if (!slime) return;
  while (!pilot.picture("Slime_hand_with_sword.png")) {
    face(pilot, eDirection::Left);
    face(pilot, eDirection::Right);
  }
  // It comes from the left, and he jumps on the spot once it is less than 130 behind him.
  pilot.surviveUntil([&] { return slime->x() > pilot.hero()->x() - 130; });
  pilot.jumpTo(pilot.hero()->x());
}

void shove(StagePilot& pilot, eDirection direction, float seconds) {
  pilot.steer(direction);
  pilot.seconds(seconds);
  pilot.steer(eDirection::None);
  pilot.seconds(0.4f);
}

/// Without any finesse: the first goes as far left as it will, and the two come back in fits and starts.
void stackTheCratesUnderTheBomb(StagePilot& pilot) {
  // The crate is recognised by its starting x, so it must be looked up before any shove; the
  // pointer then follows it.
  const Node* crate = pilot.find<UnknownBrick>([](UnknownBrick& brick) { return brick.x() == 216; });
  knockAt(pilot, 216);
  pilot.walkTo(280);
  pilot.seconds(1);
  shove(pilot, eDirection::Left, 2.5f);
  pilot.jumpTo(66);
  knockAt(pilot, 66);
  shove(pilot, eDirection::Left, 1);
  // The crate moves by an uncertain amount, so its x is checked before each short shove. The limit
  // of 12 keeps a stuck crate from looping forever.
  for (int shoves = 0; shoves < 12 && crate->x() < 275; ++shoves) shove(pilot, eDirection::Right, 0.25f);
}

void fetchTheBomb(StagePilot& pilot) {
  pilot.walkTo(500);
  pilot.jumpTo(400);
  knockAt(pilot, 312, 3);
  knockAt(pilot, 264, 3);
  knockAt(pilot, 72, 3);
  // Only two knocks here, since `stackTheCratesUnderTheBomb` begins with a third one at the same
  // x.
  knockAt(pilot, 216, 2);
  stackTheCratesUnderTheBomb(pilot);
  pilot.walkTo(220);
  pilot.jumpTo(306);
  knockAt(pilot, 306, 2);
  pilot.surviveUntil([&] { return pilot.picture("Thumb_dpad_bomb.png"); });
  pilot.dropTo(334);
}

void bombTheFish(StagePilot& pilot) {
  pilot.runRightUntil(420);
  pilot.jumpTo(540);
  pilot.walkTo(700);
  pilot.tap(pilot.picture("Thumb_dpad_bomb.png"));
  pilot.surviveUntil([&] { return pilot.picture("BigFish_dead.png"); });
}

void passThePipe(StagePilot& pilot) {
  const GameObject* pipe = cellar(pilot)->getPipe();
  pilot.walkTo(1220);
  // Seeing the pipe low first makes sure that he starts on a fresh rise, and not under a pipe that
  // is already high and may be about to come down.
  pilot.surviveUntil([&] { return pipe->getMinY() < 200; });
  pilot.surviveUntil([&] { return pipe->getMinY() > 270; });
  pilot.runRightUntil(1380);
}

/// The slime copies a jump under a hole in the ceiling, and is still up when the hero is down again.
void passTheCopycat(StagePilot& pilot) {
  for (const float x : {1464, 1512, 1560}) knockAt(pilot, x);
  for (const float x : {1488, 1536}) knockAt(pilot, x);
  pilot.walkTo(1590);
  pilot.walkTo(1420);
  pilot.surviveUntil([&] { return cellar(pilot)->getSlimeSync()->x() < 1530; });
  pilot.jumpTo(1420);
  pilot.runRightUntil(1800);
}

void takeTheTunnel(StagePilot& pilot) {
  pilot.dropTo(1872);
  pilot.runRightUntil(2114);
  pilot.jumpTo(2256);
  knockAt(pilot, 2256);
  pilot.jump();
  pilot.awaitWin();
}

void play(StagePilot& pilot) {
  pilot.awaitCurtain();
  passTheStick(pilot);
  playFromThePit(pilot);
}

const Walkthrough::Registration registration({4, 2}, play);

}  // namespace

/// The stick would catch a jump over the pit, unless a look back winds it back first.
void passTheStick(StagePilot& pilot) {
  pilot.walkTo(266);
  awaitStickAt(pilot, 215);
  pilot.walkTo(390);
  face(pilot, eDirection::Left);
  // The look back above has to come first: it changes the stick's course, and the jump is timed
  // for where the stick is after it.
  awaitStickAt(pilot, 260);
  pilot.runRightUntil(418);
  pilot.jumpTo(550);
}

void playFromThePit(StagePilot& pilot) {
  stopTheStick(pilot);
  fetchTheHelmet(pilot);
  dodgeTheCreepingSlime(pilot);
  fetchTheBomb(pilot);
  bombTheFish(pilot);
  rideTheBoat(pilot);
  pilot.jumpTo(1140);
  playFromTheFarBank(pilot);
}

void rideTheBoat(StagePilot& pilot) {
  const GameObject* boat = cellar(pilot)->getBoat();
  // He steers right only while he is left of the boat's middle, and otherwise lets go; he never
  // steers left. Death ends the wait too, so a caller has to check for it if it matters.
  pilot.until([&] {
    pilot.steer(pilot.hero()->x() < boat->x() ? eDirection::Right : eDirection::None);
    pilot.frames(5);
    return boat->getMaxX() >= 1104 || pilot.hero()->isDead;
  });
}

void playFromTheFarBank(StagePilot& pilot) {
  passThePipe(pilot);
  passTheCopycat(pilot);
  takeTheTunnel(pilot);
}

void playFromTheTower(StagePilot& pilot) {
  pilot.land();
  takeTheTunnel(pilot);
}

}  // namespace game::stage4_2
