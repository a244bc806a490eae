/*
 * Supplies what the title's skits share: placing actors and props, small actions to build
 * sequences from, and the common ending. A skit finishes by fading its children out and then
 * calling `finished`.
 */
#include "game/frontend/title/Skit.h"

#include "game/util/Hook.h"

namespace game {
namespace {

constexpr float kFadeOutSeconds = 1.5f;

}  // namespace

Player* Skit::addHero(float right, int z) {
  auto* hero = Player::create();
  hero->setRightBottomPostion({right, kHeroGround});
  addChild(hero, z);
  return hero;
}

Slime* Skit::addSlime(float left, int z) {
  auto* slime = Slime::create();
  slime->setLeftBottomPostion({left, kSlimeGround});
  addChild(slime, z);
  return slime;
}

GameObject* Skit::addProp(std::string_view picture, Vec2 centre, int z) {
  auto* prop = GameObject::create(picture, this, z);
  prop->setPosition(centre);
  return prop;
}

Action Skit::tell(Node* actor, Action action) {
  // The calling sequence starts the other actor's action and goes on at once, without waiting for
  // it to end.
  return call([actor, action = std::move(action)] { actor->run(action); });
}

Action Skit::slideTo(float seconds, float x) {
  return moveAlong(seconds, [x](Vec2 start) {
    // The target is absolute but the path is an offset from the start: from 300 to 180 the
    // distance is -120, and -60 at half time. The height is left alone.
    return [distance = x - start.x](float fraction) { return Vec2{distance * fraction, 0}; };
  });
}

Action Skit::mirror(Node* actor, bool mirrored) {
  return call([=] { actor->setScaleX(mirrored ? -1 : 1); });
}

Action Skit::heroDies() const {
  // The death action is fetched when the sequence is built, so `player_` must already be set.
  return tell(player_, player_->getDeadWithFallAction());
}

void Skit::gloat(Node* winner) {
  winner->run(sequence(delay(2.5f), victoryHops(), cue(&Skit::playerAndSlimeFadeOutAndBeginRandomAnim)));
}

void Skit::playerAndSlimeFadeOutAndBeginRandomAnim() {
  playerAndSlimeFadeOut();
  run(sequence(delay(kFadeOutSeconds), call([this] { callHook(finished); })));
}

void Skit::playerAndSlimeFadeOut() {
  for (Node* child : children()) child->run(fadeOut(kFadeOutSeconds));
}

}  // namespace game
