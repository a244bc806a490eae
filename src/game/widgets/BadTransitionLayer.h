#pragma once

#include "game/widgets/TransitionLayer.h"

namespace game {

/// A curtain that changes its mind: it sways over the stage until all three faces have been poked.
class BadTransitionLayer : public TransitionLayer {
 public:
  static BadTransitionLayer* create() { return make<BadTransitionLayer>(); }

 protected:
  Mode getMode() const override { return Mode::Rotate; }
  void initAnim() override;
  void initListner() override;

 private:
  void slimeTouched(GameObject* face);
};

}  // namespace game
