#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {

/// A bridge that is guarded from below, from above and from behind, so that the way leads high over it. Then
/// two parcels come by air, and only the first is worth the wait.
class Stage4_4Layer : public TrapStageLayer {
 public:
  static Stage4_4Layer* create() { return make<Stage4_4Layer>(); }
  void initStageWithPhysics() override;

 private:
  enum class Parcel { DoubleJump = 3, Dropping = 4 };

  std::string getTileMapFileName() const override { return "TMX_4_4.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {192, 120}; }
  void updateStage(float dt) override;
  using TrapStageLayer::calculateViewPoint;
  Vec2 calculateViewPoint(Vec2 point) override;

  void addBadGrass();
  void addSwordSlimes();
  Slime* addSwordSlime(float x, float facing);
  void addBridge();
  void takeBridgeAway();
  void heroJumped();
  Slime* launchSlime(Vec2 from, float speedY, int z);
  void addAirDefence();
  void addUpperRoute();
  void addLowerView();

  void orderParcel(Parcel kind, Rect area, float wait);
  void showCloudSlime(Parcel kind);
  void generateGoods(const GameObject* slime, Parcel kind);
  void parcelCaught(Parcel kind);
  void addDoubleJumpLogic();

  Ref<GameObject> badGrass_;
  float grassOffset_ = 0;
  Ref<MyScale9Sprite> bridge_;
  Ref<GameObject> bridgeBoard_;
  bool bridgeBroken_ = false;
  bool skySlimeDropped_ = false;
  Ref<Slime> syncXSlime_;
  bool everIntoTopPart_ = false;
  bool lowerViewOnly_ = false;
  bool jumpButtonHops_ = false;
};

class Stage4_4Scene : public StageScene<PlatformStageScene, Stage4_4Layer> {
 public:
  static Stage4_4Scene* create() { return make<Stage4_4Scene>(); }
};

}  // namespace game
