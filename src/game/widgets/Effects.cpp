/*
 * Builds small visual effects out of engine actions. The first three functions only return an
 * action for the caller to run, while the others act on nodes at once. Sprites created here end
 * their sequence with `removeSelf`, so the caller has nothing to clean up.
 */
#include "game/widgets/Effects.h"

#include "game/objects/GameObject.h"
#include "game/services/AudioManager.h"

namespace game {

Action bobbing(float height, float seconds) {
  return forever(sequence(moveBy(seconds, {0, height}), moveBy(seconds, {0, -height})));
}

Action shudder(float distance, float seconds) {
  return sequence(moveBy(seconds, {distance, 0}), moveBy(seconds, {-distance, 0}));
}

Action driftAway(float seconds, Vec2 offset) {
  return sequence(together(moveBy(seconds, offset), fadeOut(seconds)), removeSelf());
}

void fadeInFromNothing(Node* node, float seconds) {
  node->setOpacity(0);
  node->run(fadeIn(seconds));
}

void burstIntoQuarters(const Sprite* whole) {
  const std::string stem = whole->pictureName().substr(0, whole->pictureName().rfind('.'));
  // `x` and `y` are the distances flown in one second. `x` is multiplied by the horizontal scale
  // of `whole`, so on a sprite mirrored with scale -1 the "_lt" quarter flies 50 to the right
  // instead of the left, and the pieces still part outwards.
  const auto fling = [&](const char* suffix, float x, float y) {
    auto* quarter = GameObject::create(stem + suffix, whole->parent(), whole->z());
    quarter->setPosition(whole->position());
    quarter->setScaleX(whole->scaleX());
    quarter->run(sequence(together(moveBy(1, {x * whole->scaleX(), y}), fadeOut(0.8f)), removeSelf()));
  };
  fling("_lt.png", -50, 50);
  fling("_rt.png", 50, 50);
  fling("_lb.png", -50, -50);
  fling("_rb.png", 50, -50);
}

void explode(Node* parent, Vec2 centre, int z, std::string_view picture, float fullScale) {
  auto* blast = GameObject::create(picture, parent, z);
  blast->setPosition(centre);
  blast->setScale(0.1f);
  blast->run(sequence(scaleTo(0.4f, fullScale), delay(2), removeSelf()));
}

GameObject* openBlackHole(Node* parent, Vec2 centre, int z) {
  auto* hole = GameObject::create("BlackHole.png", parent, z);
  hole->setPosition(centre);
  hole->run(sequence(together(fadeOut(0.5f), rotateBy(0.5f, 360), scaleTo(0.5f, 0.1f)), removeSelf()));
  playEffect("Audio_miss.mp3");
  return hole;
}

}  // namespace game
