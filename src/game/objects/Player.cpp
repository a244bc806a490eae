/*
 * Turns the inputs into speeds and animations. updateManually reads them once a frame and calls
 * jump, walk or idle, which set the body's speed and swap the running action. A jump puts the hero
 * in the Air state and clears canLand; falling sets it again, and landIfFalling then brings him
 * back to Ground and refills his extra jumps. Once isDead is set, those moves return early.
 */
#include "game/objects/Player.h"

#include <box2d/b2_body.h>

#include "engine/storage/Assets.h"
#include "game/services/AudioManager.h"
#include "game/util/Hook.h"

namespace game {
namespace {

Action pose(const std::string& picture) {
  return loopAnimation({picture}, 1);
}

// Lasts two delays: 1.5 seconds at the default of 0.75.
Action weeping(float frameDelay) {
  return sequence(showPicture("Player_cry.png"), delay(frameDelay), showPicture("Player_cry_2.png"),
                  delay(frameDelay), showPicture("Player_cry_3.png"));
}

}  // namespace

// The atlas is loaded before the first picture is taken from it.
bool Player::init() {
  setType(ObjectType::Player);
  assets().loadAtlas("Player.plist");
  setPicture("Player_idle.png");
  initActions();
  AudioManager::getSharedInstance()->preloadEffect("Audio_jump.mp3");
  return true;
}

void Player::initActions() {
  walkAction_ = loopAnimation({"Player_walk_1.png", "Player_walk_2.png"}, 0.2f);
  jumpAction_ = pose("Player_jump.png");
  idleAction_ = pose("Player_idle.png");
  deadAction_ = pose("Player_cry.png");
  deadWithFallAction_ = weeping(cryFrameDelay);
  startupAttackAction_ = loopAnimation({"Player_attack_1.png", "Player_attack_2.png"}, 0.4f);
}

// The frame is set even if the name is not found; the result tells the caller.
bool Player::setPicture(std::string_view name) {
  const Frame picture = assets().atlasFrame(name);
  setFrame(picture);
  return static_cast<bool>(picture);
}

void Player::createPlayerBox2dObjectWithPolyShape(PhysicsWorld* newWorld, Size size) {
  createBox2dObjectWithPolyShape(newWorld, size);
  setFriction(0);
  // Box2D looks for no contacts of a sleeping body: a trap set up around a hero who stands still would miss
  // him.
  body->SetSleepingAllowed(false);
}

void Player::updateManually(float /*dt*/) {
  // Stands before the early return, so that a frozen hero can land too.
  if (state == State::Air && getSpeed().y < 0) canLand = true;
  if (isDead || isFrozen) return;
  if (jumpInput) {
    jump();
    isIdle = false;
    // With extra jumps, a held button would spend them all in successive frames. Without them the
    // input stays set, and he jumps again on landing.
    if (extraJumps > 0) jumpInput = false;
  }
  if (directionInput == eDirection::None) {
    idle(false);
  } else {
    walk(directionInput == eDirection::Right);
  }
  // Set after the calls above, because idle compares with the frame before and acts just on the
  // change.
  isIdle = directionInput == eDirection::None;
}

void Player::jump() {
  if (isDead || !spendJump()) return;
  state = State::Air;
  canLand = false;
  playEffect("Audio_jump.mp3");
  setSpeedY(jumpVelocity_);
  face(isFacingRight);
  runOnly(jumpAction_);
  callHook(onJump);
}

// A jump from the ground costs nothing. With extraJumps at 1 he jumps from the ground, once more
// in the air, and a third try is refused.
bool Player::spendJump() {
  if (state == State::Ground) return canJump() || extraJumps > 0;
  if (extraJumpsLeft <= 0) return false;
  --extraJumpsLeft;
  return true;
}

void Player::landIfFalling() {
  if (state != State::Air || !canLand) return;
  state = State::Ground;
  extraJumpsLeft = extraJumps;
  // idle would stop every action, including that of the script that froze him, so just the jump
  // pose is ended.
  if (isFrozen) {
    stop(jumpAction_);
  } else {
    idle(true);
  }
}

void Player::walk(bool right) {
  // With an extra speed of 2, a walk speed of 7 gives 9 to the right and -5 to the left.
  const float speed = (right ? walkSpeed : -walkSpeed) + extraSpeedX;
  if (isDead || getSpeed().x == speed) return;
  setSpeedX(speed);
  const Action& gait = state == State::Air ? jumpAction_ : walkAction_;
  // A wall takes his speed away in every frame, and his legs must go on all the same.
  if (right != isFacingRight || !isPerforming(gait)) runOnly(gait);
  face(right != isMirrored);
  isFacingRight = right;
}

void Player::idle(bool force) {
  if (isDead || (isIdle && !force)) return;
  setSpeedX(extraSpeedX);
  stopAllActions();
  if (state == State::Air) {
    run(jumpAction_);
  } else {
    setPicture(idleFrameName);
  }
  face(isFacingRight);
}

// The first call wins; a later one cannot restart the animation. The weeping is built afresh here
// to use the current cryFrameDelay, whereas deadWithFallAction_ keeps the delay it was built with.
void Player::dead(Cry cry) {
  if (std::exchange(isDead, true)) return;
  setSpeedX(0);
  face(isFacingRight != isMirrored);
  runOnly(cry == Cry::Yes ? weeping(cryFrameDelay) : deadAction_);
}

void Player::runDeadWithFallAction(float frameDelay) {
  runOnly(weeping(frameDelay));
}

// Changes the sign of the scale and keeps its size: 0.5 becomes -0.5 to the left.
void Player::face(bool right) {
  setScaleX(right ? std::abs(scaleX()) : -std::abs(scaleX()));
}

void Player::runOnly(const Action& action) {
  stopAllActions();
  run(action);
}

}  // namespace game
