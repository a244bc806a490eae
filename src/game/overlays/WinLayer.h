#pragma once

#include <array>

#include "game/overlays/NavigationLayer.h"

namespace game {

/// The screen after a win. Its titles and poems take turns across all stages of a launch.
class WinLayer : public NavigationLayer {
 public:
  /// The screen is the same in every stage.
  static WinLayer* create(int /*big*/ = 1, int /*small*/ = 1) { return make<WinLayer>(); }

  void show() override;

 private:
  static void drawOrders();

  static PerLaunch<std::size_t> _currentWinIndex;
  /// The orders in which the texts come, drawn at the first win.
  static PerLaunch<std::array<int, 3>> _winTitleIndex;
  static PerLaunch<std::array<int, 4>> _winPoetryIndex;
};

}  // namespace game
