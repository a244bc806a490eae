#include "game/stages/chapter3/VVPlayer.h"

#include "game/services/AudioManager.h"
#include "game/util/Hook.h"

namespace game {

void VVPlayer::jump() {
  if (isDead || state != State::Ground || !canJump()) return;
  state = State::Air;
  // `Player` waits for a downward speed to allow this, which a fall to the ceiling never has.
  canLand = true;
  playEffect("Audio_jump.mp3");
  setScaleY(-scaleY());
  setGravityScale(scaleY());
  setSpeedY(-2 * scaleY());
  callHook(onJump);
}

}  // namespace game
