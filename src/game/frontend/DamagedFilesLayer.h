#pragma once

#include "game/frontend/ModalLayer.h"
#include "game/widgets/MyDialog.h"

namespace game {

/// Tells the player that some of the game's files do not load, so that what needs them is missing.
class DamagedFilesLayer : public ModalLayer {
 public:
  static DamagedFilesLayer* create() { return make<DamagedFilesLayer>(); }
  bool init() override;
  void show() override;
  void hide() override;

 private:
  Ref<MyDialog> dialog_;
};

}  // namespace game
