#pragma once

#include "game/objects/ShitKing.h"

// The slimes' recurring roles and equipment.

namespace game {

/// A sword in the slime's hand. It points the way the slime faces.
GameObject* giveSword(GameObject* slime, Vec2 hand = {25, 13});
/// The bow that makes a slime a girl.
GameObject* giveButterfly(GameObject* slime);
/// Held out in front.
GameObject* giveShield(GameObject* slime);
/// A heart over its head, in the first picture of breaking.
GameObject* giveBrokenHeart(GameObject* slime);

/// How a winged slime bobs as it beats its wings.
struct Flapping {
  float dip = 15;
  float seconds = 0.35f;
  Action (*ease)(Action) = [](Action move) { return easeOut(std::move(move)); };
  /// Whether it has its hands out to carry the king.
  bool carrying = true;
};

/// An endless action for the slime, or for a parent that it holds up.
Action flapping(Sprite* slime, const Flapping& style = {});
/// A winged slime that is flapping already, and not yet in any parent.
GameObject* makeCarrierSlime(const Flapping& style = {});
/// A new king, in the hands of such a slime.
ShitKing* hangKingFrom(GameObject* carrier, ShitKing::EmojiType face);

/// The big slime that flies like a cloud, with its face as its child of this tag.
inline constexpr int kFlySlimeFaceTag = 1;
GameObject* makeFlySlime();

/// A beating heart at `x`, above a couple on the ground.
GameObject* addLoveHeart(Node* parent, float x, int z);
/// The two sway towards each other and apart, for ever.
void swayInLove(Node* boy, Node* girl, float distance);

}  // namespace game
