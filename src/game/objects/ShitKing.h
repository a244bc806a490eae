#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// The king, who is the goal of most stages. His pictures face left; an emoji is laid over his own face.
class ShitKing : public GameObject {
 public:
  enum class EmojiType { Cute = 0, Normal = 1, Smile = 2 };

  static ShitKing* create() { return make<ShitKing>(); }
  bool init() override;

  void setEmoji(EmojiType type);
  /// Null until the first `setEmoji`.
  GameObject* getEmoji() const { return emoji_; }
  GameObject* getSmoke() const { return smoke_; }
  /// Poses other than standing and walking have both drawn in.
  void setFaceAndSmokeVisible(bool visible);

  void runWalkAction();
  void stopWalkAction();
  void runIdleAction();

 private:
  void initSmoke();
  void initActions();

  Ref<GameObject> emoji_;
  Ref<GameObject> smoke_;
  Action walkAction_;
};

}  // namespace game
