#pragma once

#include "game/stage/BaseStageScene.h"

namespace game {

/// The prologue is a stage without physics, curtain or option bar. Nothing of it is saved.
class StagePrologueScene : public BaseStageScene {
 public:
  static StagePrologueScene* create() { return make<StagePrologueScene>(); }
  bool init() override;
  /// At the first launch there is nothing to go back to, so the game ends.
  void back() override;

  /// Whether it was opened from stage select.
  bool getByClick() const { return byClick_; }
  void setByClick(bool byClick) { byClick_ = byClick; }

 protected:
  BaseStageLayer* makeMainStageLayer() override;
  Color getBackgoundColor() const override { return kBlack; }
  bool needTransition() const override { return false; }

 private:
  bool byClick_ = false;
};

}  // namespace game
