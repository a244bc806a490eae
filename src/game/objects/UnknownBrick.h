#pragma once

#include <string>

#include "game/objects/GameObject.h"

namespace game {

class MyLabelTTF;

/// A question brick. A hidden one is solid only to a hero who jumps into it, which reveals it.
/// The stage gives it its body. Any of its callbacks may replace itself.
class UnknownBrick : public GameObject {
 public:
  static UnknownBrick* create() { return make<UnknownBrick>(); }
  bool init() override;

  /// One knock.
  void shakeIfNeeded();
  /// Uses it up at once, without a callback.
  void forceSolid();
  /// Makes it good for one more knock.
  void reset();

  /// Whether it is knocked from above.
  bool isUpsideDown() const { return upsideDown_; }
  void setUpsideDown(bool upsideDown) { upsideDown_ = upsideDown; }
  void setNeedShowGold(bool shows) { needShowGold_ = shows; }
  GameObject* getInner() const { return inner_; }

  int knockCount = 1;
  bool isUsedUp = false;
  /// The caption and the picture that it has once it is used up.
  std::string labelText;
  std::string usedFrameName = "UnknownBrickOver.png";

  /// A knock begins.
  std::function<void()> onKnock;
  /// The last knock has ended.
  std::function<void()> onUsedUp;
  /// A knock has ended.
  std::function<void(int knocksLeft)> onCountChanged;
  /// It was hit after it had been used up.
  std::function<void()> onSolidKnock;

 private:
  void onKnockEnd();
  void popGold();
  void showUsed();
  void showCaption();

  Ref<GameObject> inner_;
  Ref<MyLabelTTF> label_;
  bool needShowGold_ = true;
  bool upsideDown_ = false;
};

}  // namespace game
