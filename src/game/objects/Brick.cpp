/*
 * Shows a brick that answers a knock with a sound and a quick hop of 10 pixels.
 */
#include "game/objects/Brick.h"

#include "game/services/AudioManager.h"

namespace game {

Action brickBump(Vec2 place, float distance) {
  // Both targets are absolute, so the second move ends exactly at `place`.
  return sequence(moveTo(0.1f, place + Vec2{0, distance}), moveTo(0.05f, place));
}

bool Brick::init() {
  setType(ObjectType::Brick);
  AudioManager::getSharedInstance()->preloadEffect("Audio_brick_knock.mp3");
  return initWithFile("Brick.png");
}

void Brick::shakeIfNeeded() {
  playEffect("Audio_brick_knock.mp3");
  run(brickBump(position(), 10));
}

}  // namespace game
