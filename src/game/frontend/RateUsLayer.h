#pragma once

#include "game/frontend/ChoiceMenu.h"
#include "game/frontend/ModalLayer.h"

namespace game {

/// Rate now, never or later.
class RateUsMenu : public ChoiceMenu {
 public:
  static RateUsMenu* create(float width) { return make<RateUsMenu>(width); }
  explicit RateUsMenu(float width);

  void show();
  void hide() { setVisible(false); }
};

/// Asks a returning player for a rating.
class RateUsLayer : public ModalLayer {
 public:
  static RateUsLayer* create() { return make<RateUsLayer>(); }
  /// Whether the player has come back often enough, and has neither rated nor refused to.
  static bool isDue();

  bool init() override;
  void show() override;
  void hide() override;

 private:
  void rateClicked();
  void neverAgainClicked();

  Ref<RateUsMenu> dialog_;
};

}  // namespace game
