#pragma once

#include <array>

#include "game/overlays/NavigationLayer.h"

namespace game {

/// The screen after a failure. Its title grows ruder each time, and its medal counts the IQ down.
class RestartLayer : public NavigationLayer {
 public:
  /// The screen is the same in every stage.
  static RestartLayer* create(int /*big*/ = 1, int /*small*/ = 1) { return make<RestartLayer>(); }
  RestartLayer();

  void show() override;

 protected:
  void doInShowEnd() override;

 private:
  void countIQDown();

  std::array<int, 6> poemOrder_{1, 2, 3, 4, 5, 6};
  std::array<int, 4> buttonTextOrder_{1, 2, 3, 4};
  std::size_t showings_ = 0;
  int shownIQ_ = kStartingIQ;
};

}  // namespace game
