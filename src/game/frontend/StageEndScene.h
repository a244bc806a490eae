#pragma once

#include "game/Prelude.h"

namespace game {

class GameObject;
class ShitKing;
class TypeWriterTTF;

/// After the last stage: the king collapses in a spotlight, and the story's end types itself out.
class StageEndScene : public Scene {
 public:
  static StageEndScene* create() { return make<StageEndScene>(); }
  bool init() override;

 private:
  void initBKG();
  void initMainContent();
  void initBackKeyBoadEvent();
  void toppleKing();
  void showText();
  void showEndBtns();

  Ref<GameObject> light_;
  Ref<ShitKing> shitKing_;
  Ref<TypeWriterTTF> text_;
};

}  // namespace game
