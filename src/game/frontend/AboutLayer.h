#pragma once

#include "game/frontend/ModalLayer.h"
#include "game/widgets/MyDialog.h"

namespace game {

/// The maker's logo, and a button to close it.
class AboutLayer : public ModalLayer {
 public:
  static AboutLayer* create() { return make<AboutLayer>(); }
  bool init() override;
  void show() override;
  void hide() override;

 private:
  Ref<MyDialog> dialog_;
};

}  // namespace game
