#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"

namespace game {

/// A slime follows the hero and copies his jumps. Poisoned, it is the step up to a pipe, which leads to a
/// room full of coins; the way to the king leads over it.
class Stage2_1Layer : public TrapStageLayer {
 public:
  static Stage2_1Layer* create() { return make<Stage2_1Layer>(); }
  void initStageWithPhysics() override;

  /// Null until its brick has been knocked.
  GameObject* getPoison() const { return poison_; }
  Slime* getSlimeSync() const { return slimeSync_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_2_1.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {264, 120}; }
  using TrapStageLayer::calculateViewPoint;
  Vec2 calculateViewPoint(Vec2 point) override;

  void addPoisonBricks();
  void releasePoison(const GameObject* brick);
  void bouncePoisonOff(const GameObject* brick);
  void poisonTouched(const Sprite* other);
  void addCopycatSlime();
  void hurtSlime();
  void addFloorTrap();

  void addEntryPipe();
  void addCoins();
  void addExitPipe();
  void addOpenPipe(std::string_view picture, float column, float wallHeight, int z);
  void travelByPipe(Vec2 destination, bool toCoinRoom);

  void addFlags();
  GameObject* addDriftingPlatform(float left, Action drift);
  void addFirstPlatform();
  void addHollowWall();
  void addHiddenBrickRow();
  void addSawStrip();

  Ref<GameObject> poison_;
  Ref<Slime> slimeSync_;
  bool poisonBounced_ = false;
  bool slimeHurt_ = false;
  bool floorFallen_ = false;
  bool inCoinRoom_ = false;
  int coinsTaken_ = 0;
};

class Stage2_1Scene : public StageScene<PlatformStageScene, Stage2_1Layer> {
 public:
  static Stage2_1Scene* create() { return make<Stage2_1Scene>(); }
};

}  // namespace game
