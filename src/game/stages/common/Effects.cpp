/*
 * Builds small motions and one-shot effects, whose nodes remove themselves when their animation
 * ends.
 */
#include "game/stages/common/Effects.h"

#include "game/objects/GameObject.h"
#include "game/services/AudioManager.h"

namespace game {

Action bobbing(float height, float seconds) {
  return forever(sequence(moveBy(seconds, {0, height}), moveBy(seconds, {0, -height})));
}

// This runs once, out and back over twice `seconds`; wrap it in `forever` to keep it going.
Action shudder(float distance, float seconds) {
  return sequence(moveBy(seconds, {distance, 0}), moveBy(seconds, {-distance, 0}));
}

void explode(Node* parent, Vec2 centre, int z, std::string_view picture, float fullScale) {
  auto* blast = GameObject::create(picture, parent, z);
  blast->setPosition(centre);
  blast->setScale(0.1f);
  blast->run(sequence(scaleTo(0.4f, fullScale), delay(2), removeSelf()));
}

// The hole leaves its parent after half a second, so the returned pointer is good for immediate
// changes, not for keeping.
GameObject* openBlackHole(Node* parent, Vec2 centre, int z) {
  auto* hole = GameObject::create("BlackHole.png", parent, z);
  hole->setPosition(centre);
  hole->run(sequence(together(fadeOut(0.5f), rotateBy(0.5f, 360), scaleTo(0.5f, 0.1f)), removeSelf()));
  playEffect("Audio_miss.mp3");
  return hole;
}

}  // namespace game
