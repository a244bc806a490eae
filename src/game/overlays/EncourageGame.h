#pragma once

#include "game/overlays/HintGame.h"

namespace game {

class MyButton;
class MyLayerColor;

/// Flatter the developer by pressing a button that runs away, and that says something else for three seconds
/// just before the last press.
class EncourageGame : public HintGame {
 public:
  using HintGame::HintGame;

  /// Null until the question has appeared.
  MyButton* getEncourageBtn() const { return encourageBtn_; }
  MyLayerColor* getProgressBarInner() const { return progressBarInner_; }

 private:
  void beginRound() override { beginEncourageMode(); }
  void beginEncourageMode();
  void showQuestionAndProgressBar();
  void initQuestion();
  void initProgressBar(Vec2 corner, float width);
  void initButton();
  void encourageBtnClicked();
  void runAway();
  void feignDoubt();
  void setDoubting(bool doubting);
  void centreButton();
  void refreshProgressBar();
  float btnMaxY() const;

  Ref<MyLayerColor> progressBar_;
  Ref<MyLayerColor> progressBarInner_;
  Ref<MyButton> encourageBtn_;
  int clicks_ = 0;
  bool doubting_ = false;
};

}  // namespace game
