#pragma once

#include "engine/scene/NineSlice.h"
#include "game/frontend/prologue/Side.h"
#include "game/widgets/MyLayerColor.h"

namespace game {

/// A duellist's health. It grows outwards from the time box, and empties from its outer end, by blows or
/// under a finger.
class BloodBar : public NineSlice {
 public:
  static constexpr int kFullHealth = 100;
  static constexpr float kStubLength = 32;

  static BloodBar* add(Node* timeBox, Side side);
  explicit BloodBar(Side side) : side_(side) {}
  bool init() override;

  /// The bar is then full.
  void setLength(float length);
  /// In percent; it may be below 0.
  int health() const { return health_; }
  /// The fill takes a moment to follow.
  void refreshBloodBar(int health);
  /// Lets a finger pull the end of the fill for as long as `allowed` says so.
  void listenForDrags(const std::function<bool()>& allowed, std::function<void()> emptied);

  /// The point of the bar's middle line that is `length` from the time box, in the world.
  Vec2 pointAt(float length) const { return toWorld({mirrored(length), height() / 2}); }

 private:
  /// Turns a distance from the time box into an x of the bar's own, and back.
  float mirrored(float x) const { return side_ == Side::Hero ? width() - x : x; }
  void setFill(float length);
  void dragTo(Vec2 finger, const std::function<void()>& emptied);

  Side side_;
  int health_ = kFullHealth;
  Ref<MyLayerColor> inner_;
  Ref<Sprite> border_;
};

}  // namespace game
