#pragma once

#include "game/overlays/NavigationLayer.h"

namespace game {

/// The screen after a win. Its titles and poems take turns across all stages of a launch.
class WinLayer : public NavigationLayer {
 public:
  /// The screen is the same in every stage.
  static WinLayer* create(int /*big*/ = 1, int /*small*/ = 1) { return make<WinLayer>(); }

  void show() override;
};

}  // namespace game
