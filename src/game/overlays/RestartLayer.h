#pragma once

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

  std::vector<int> poemOrder_;
  std::vector<int> buttonTextOrder_;
  int showings_ = 0;
  int shownIQ_ = kFullIQ;
};

}  // namespace game
