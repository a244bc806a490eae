#pragma once

#include <optional>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/HammerBridge.h"
#include "game/widgets/MyLayerColor.h"

namespace game {

/// Five gaps and a hammer. The hero walks by himself, so whatever waits above him has to be dealt with by
/// hand: a cloud is dragged aside, and the hint button serves as a parasol against the laser.
class Stage3_1Layer : public TrapStageLayer {
 public:
  static Stage3_1Layer* create() { return make<Stage3_1Layer>(); }
  ~Stage3_1Layer() override;
  void initStageWithPhysics() override;
  void beforeRestart() override { listeningLayer_->removeFromParent(); }

  GameObject* getBadCloud() const { return badCloud_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_3_1.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {168, 144}; }
  void updateStage(float dt) override;

  void atColumn(float column, std::function<void()> reached);
  std::vector<GameObject*> raiseLanding(float column, int piecesAcross = 2);
  void addSlidingLanding();
  void slideLandingAway();
  void addThirdGap();
  void addBadCloud();
  void applyDragCloudLogic();
  void strainCloud();
  void releaseDropping();
  void addBreakingColumn();
  void addLastGap();
  void addLaser();
  void checkLaserState();
  float beamFoot() const;
  void burnHero();
  void applyDragPromptLogic();
  void showOnLastBoard(int line, std::string_view emoji);

  std::optional<HammerBridge> bridge_;
  std::vector<GameObject*> slidingLanding_;
  std::vector<GameObject*> breakableColumn_;
  Ref<GameObject> badCloud_;
  Ref<MyLayerColor> laser_;
  Ref<GameObject> laserBase_;
  Ref<Node> listeningLayer_;
  Ref<HelloBoard> helloInTheEnd_;
  bool hintDragged_ = false;
  bool laserFired_ = false;
};

class Stage3_1Scene : public StageScene<PlatformStageScene, Stage3_1Layer> {
 public:
  static Stage3_1Scene* create() { return make<Stage3_1Scene>(); }
};

}  // namespace game
