/*
 * Puts slimes together from pictures, child nodes and endless actions. Equipment is placed in the
 * slime's own coordinates and moves along with it. One style sets both the pictures and the motion
 * of a winged slime. Factories that take no parent return a node that the caller must add to one.
 */
#include "game/stages/common/Slimes.h"

#include "game/widgets/Effects.h"

namespace game {
namespace {

std::string_view wingsUp(const Flapping& style) {
  return style.carrying ? "Slime_fly_up_hand.png" : "Slime_fly_up.png";
}

std::string_view wingsDown(const Flapping& style) {
  return style.carrying ? "Slime_fly_down_hand.png" : "Slime_fly_down.png";
}

}  // namespace

GameObject* giveSword(GameObject* slime, Vec2 hand) {
  auto* sword = GameObject::create("Slime_hand_with_sword.png", slime, 1);
  // The anchor is near the picture's right end, so the sword is held there and reaches out to the
  // left of `hand`.
  sword->setAnchor({0.92f, 0.5f});
  sword->setPosition(hand);
  return sword;
}

GameObject* giveButterfly(GameObject* slime) {
  auto* butterfly = GameObject::create("Slime_butterfly.png", slime, 1);
  butterfly->setPosition({slime->width() / 2, slime->height() - 4});
  return butterfly;
}

GameObject* giveShield(GameObject* slime) {
  auto* shield = GameObject::create("ShieldForSlime.png", slime, 1);
  shield->setPosition({-10, 25});
  return shield;
}

GameObject* giveBrokenHeart(GameObject* slime) {
  auto* heart = GameObject::create("HeartBroken_1.png", slime, 1);
  heart->setPosition({slime->width() / 2, slime->height() + 15 + heart->height() / 2});
  return heart;
}

Action flapping(Sprite* slime, const Flapping& style) {
  const auto beat = [&](float rise, std::string_view picture) {
    return sequence(style.ease(moveBy(style.seconds, {0, rise})),
                    call([slime, picture] { slime->setPicture(picture); }));
  };
  return forever(sequence(beat(-style.dip, wingsDown(style)), beat(style.dip, wingsUp(style))));
}

GameObject* makeCarrierSlime(const Flapping& style) {
  auto* slime = GameObject::create(wingsUp(style));
  slime->run(flapping(slime, style));
  return slime;
}

ShitKing* hangKingFrom(GameObject* carrier, ShitKing::EmojiType face) {
  auto* king = ShitKing::create();
  king->setEmoji(face);
  king->setNeedSyncChildOpacity(true);
  king->setPosition({38, -17});
  carrier->addChild(king, -1);
  return king;
}

GameObject* makeFlySlime() {
  auto* slime = GameObject::create("FlySlime_body_up.png");
  slime->run(loopAnimation({"FlySlime_body_up.png", "FlySlime_body_down.png"}, 0.8f));
  auto* face = GameObject::create("FlySlime_emoji_normal.png", slime, 1);
  face->setPosition(slime->getCenter());
  // Other code finds the face by this tag, so no other child of the slime should carry it.
  face->setTag(kFlySlimeFaceTag);
  return slime;
}

GameObject* addLoveHeart(Node* parent, float x, int z) {
  auto* heart = GameObject::create("LoveHeart_1.png", parent, z);
  heart->setPosition({x, heart->height() / 2 + 150});
  heart->run(loopAnimation(numbered("LoveHeart_%d.png", 1, 4), 0.15f));
  return heart;
}

// Opposite signs keep the pair in step: with a positive distance the boy first moves right and the
// girl left, so he belongs on the left.
void swayInLove(Node* boy, Node* girl, float distance) {
  boy->run(forever(shudder(distance, 0.4f)));
  girl->run(forever(shudder(-distance, 0.4f)));
}

}  // namespace game
