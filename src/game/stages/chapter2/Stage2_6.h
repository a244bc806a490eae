#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/RotatingStick.h"

namespace game {

/// Where and how a dead hero lay.
struct DeadInfo {
  Vec2 position;
  float scaleX = 1;
};

/// The heroes of earlier attempts stay where they fell, and one wall is too high without them.
class Stage2_6Layer : public TrapStageLayer {
 public:
  static Stage2_6Layer* create() { return make<Stage2_6Layer>(); }
  void initStageWithPhysics() override;

  RotatingStick* getUpStick() const { return upStick_; }
  RotatingStick* getEndStick() const { return endStick_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_2_6.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {266.4f, 456}; }
  bool needShowWinTalkBox() const override { return false; }

  void initDeadPlayers();
  void addRhymeBoard();
  void applyClickHelloLogic();
  void reciteSecondVerse();
  void addFakeFloorT(Rect rect);
  void addLever();
  void makeStickLong(Ref<RotatingStick>& stick) { stick = stick->lengthen(*this); }
  void addWarningFlags();

  Ref<HelloBoard> hello1_;
  bool hasRecited_ = false;
  /// The first two are named for the way in which they point at the start.
  Ref<RotatingStick> upStick_;
  Ref<RotatingStick> bottomStick_;
  Ref<RotatingStick> endStick_;
};

class Stage2_6Scene : public StageScene<PlatformStageScene, Stage2_6Layer> {
 public:
  static Stage2_6Scene* create() { return make<Stage2_6Scene>(); }
  void restart() override;

  const std::vector<DeadInfo>& getDeadInfos() const { return deadInfos_; }

 private:
  Color getBackgoundColor() const override { return kDarkBackground; }
  bool needTransition() const override { return false; }

  std::vector<DeadInfo> deadInfos_;
};

}  // namespace game
