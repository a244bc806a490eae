/*
 * Sets up the slime's pictures and body, and runs its laugh as a small state machine: a delayed
 * call tries to start the hops, and while it cannot jump, update tries again.
 */
#include "game/objects/Slime.h"

namespace game {

Action victoryHops() {
  return jumpBy(2.5f, {}, 55, 5);
}

bool Slime::init() {
  setType(ObjectType::Slime);
  setPicture("Slime_idle.png");
  walkAction_ = loopAnimation({"Slime_idle.png", "Slime_walk.png"}, 0.4f);
  jumpAction_ = loopAnimation({"Slime_hands_up.png"}, 1);
  idleAction_ = loopAnimation({"Slime_idle.png"}, 1);
  return true;
}

void Slime::createBox2dObjectWithPolyShape(PhysicsWorld* newWorld, Size size) {
  if (size.width < 0 && size.height < 0) size = {width(), height() - 2};
  GameObject::createBox2dObjectWithPolyShape(newWorld, size);
  setFriction(0);
  setBodyType(BodyType::Dynamic);
  // Contact with the player is cancelled before it is solved, so neither pushes the other.
  onPlayerPreSolve = [](const Contact& contact) { contact.disable(); };
}

void Slime::jump() {
  setSpeedY(26);
}

void Slime::laugh(Vec2 target, float delay) {
  if (std::exchange(hasLaughed, true)) return;
  laughTarget = target;
  scheduleOnce<&Slime::laughOnceStanding>(delay);
}

void Slime::laugh(float delay) {
  // The target lies 100 px ahead on the side it faces now, so the later turn keeps that side.
  laugh(position() + Vec2{scaleX() > 0 ? -100 : 100, 0}, delay);
}

void Slime::update(float dt) {
  Creature::update(dt);
  if (waitingToLaugh) laughOnceStanding();
}

void Slime::laughOnceStanding() {
  waitingToLaugh = !canJump();
  if (waitingToLaugh) return safeScheduleUpdate();
  setPicture(laughFrameName);
  // The hops move only the picture, while the body stays behind.
  nodeFollowsBody = false;
  run(sequence(call([this] { setScaleX(x() < laughTarget.x ? -1 : 1); }), delay(0.2f), victoryHops()));
}

}  // namespace game
