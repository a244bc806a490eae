#pragma once

#include "game/frontend/ModalLayer.h"

namespace game {

/// The maker's logo, and a button to close it.
class AboutLayer : public DialogLayer {
 public:
  static AboutLayer* create() { return make<AboutLayer>(); }
  bool init() override;
};

}  // namespace game
