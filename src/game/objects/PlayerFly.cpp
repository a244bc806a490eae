/*
 * Adds a flap to the hero's moves. After the usual update, a fly input sets an upward speed and
 * runs flyAction_, and isInFlyAction holds back idle until the flap is over.
 */
#include "game/objects/PlayerFly.h"

#include "game/services/AudioManager.h"
#include "game/util/Hook.h"

namespace game {
namespace {

constexpr float kFlapSpeed = 15;
constexpr float kFlapSeconds = 0.2f;

}  // namespace

void PlayerFly::initActions() {
  Player::initActions();
  flyAction_ = sequence(showPicture("Player_fly_2.png"), call([this] { isInFlyAction = true; }),
                        delay(kFlapSeconds), showPicture("Player_fly_1.png"), call([this] { endFlap(); }));
}

void PlayerFly::updateManually(float dt) {
  Player::updateManually(dt);
  // idle does nothing in mid-flap, so his sideways speed has to be stopped here.
  if (directionInput == eDirection::None) setSpeedX(0);
  if (isDead || isFrozen || !flyInput) return;
  fly();
  isIdle = false;
  // One press gives one flap.
  flyInput = false;
}

void PlayerFly::idle(bool force) {
  if (!isInFlyAction) Player::idle(force);
}

void PlayerFly::fly() {
  if (isDead) return;
  playEffect("Audio_jump.mp3");
  setSpeedY(kFlapSpeed);
  stopAllActions();
  run(flyAction_);
  // Turning round stops the action before it can end the flap itself.
  scheduleOnce<&PlayerFly::endFlap>(kFlapSeconds);
  // From the first flap on, he also stands idle in this picture.
  idleFrameName = "Player_fly_1.png";
  safeScheduleUpdate();
  callHook(onJump);
}

}  // namespace game
