#pragma once

#include <optional>

#include "game/stage/BaseStageScene.h"

namespace game {

class DPadLayer;
class PlatformStageLayer;

/// The scene of a stage with a hero and physics: it adds the pad, and remembers the last checkpoint.
class PlatformStageScene : public BaseStageScene {
 public:
  ~PlatformStageScene() override;
  bool init() override;

  PlatformStageLayer* getPlatformLayer() const;
  DPadLayer* getDPadLayer() const { return dPadLayer_; }
  /// For a stage that has taken the pad into its own world.
  void setDPadLayer(DPadLayer* layer);

  /// Where the hero's left-bottom corner goes in the next attempt, once he has passed a checkpoint.
  std::optional<Vec2> respawnPoint;

 protected:
  void initMainStage() override;
  void removeLayer() override;

 private:
  void initDPadLayer();

  Ref<DPadLayer> dPadLayer_;
};

}  // namespace game
