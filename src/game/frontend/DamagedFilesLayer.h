#pragma once

#include "game/frontend/ModalLayer.h"

namespace game {

/// Tells the player that some of the game's files do not load, so that what needs them is missing.
class DamagedFilesLayer : public DialogLayer {
 public:
  static DamagedFilesLayer* create() { return make<DamagedFilesLayer>(); }
  bool init() override;
};

}  // namespace game
