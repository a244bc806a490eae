#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"

namespace game {

/// The hero starts inside a pipe that is too short, and the only way over the gorge is a missile that has a
/// tower in its way. At the end a big slime jumps whenever he does.
class Stage4_1Layer : public TrapStageLayer {
 public:
  static Stage4_1Layer* create() { return make<Stage4_1Layer>(); }
  void initStageWithPhysics() override;

  GameObject* getPipe() const { return pipe_; }
  /// Null before it has been fired, and again once it has exploded.
  GameObject* getMissile1() const { return missile1_; }
  GameObject* getMissile2() const { return missile2_; }
  GameObject* getTower2() const { return tower2_.object; }
  UnknownBrick* getHiddenUn() const { return hiddenUn_; }
  Slime* getBigSlime() const { return bigSlime_; }

 private:
  /// Something that sinks for as long as the hero stands on it.
  struct Sinker {
    Ref<GameObject> object;
    float gravityScale = 0;
    bool sinking = false;
  };

  std::string getTileMapFileName() const override { return "TMX_4_1.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {24, 360}; }
  void updateStage(float dt) override;
  void playerJumped();

  void addStartingPipe();
  GameObject* addPipeBoard(float row);
  void applyDragPipeLogic();
  void slidePipe(float distance);
  void addSplittingPlatform();
  void jumpedOnPt1Logic();
  GameObject* addPlatformHalf(std::string_view picture, Vec2 corner, float slide);
  void dropFish();

  void addSawPipe();
  void missileOut();
  GameObject* addMissile(Vec2 centre, float speed);
  bool isHeroAbove(const GameObject* missile, const Contact& contact) const;
  void updateMissiles();
  void fadeMissile1();
  void blowUp(Ref<GameObject>& missile);
  void carryRider();

  void addTower(Sinker& tower, Vec2 top);
  void updateSinker(Sinker& sinker);
  void addBrickOverTower();
  void addTree();
  void addSlabs();
  void dropUpperSlab();
  void addBigSlime();
  void rollBigSlime();

  Ref<GameObject> pipe_;
  Ref<GameObject> pipeEmoji_;
  Ref<GameObject> topBoard_;
  Ref<GameObject> bottomBoard_;
  Ref<GameObject> pt_;
  bool leftHalfTouched_ = false;

  Ref<GameObject> missile1_;
  Ref<GameObject> missile2_;
  bool missile1PassedTower_ = false;
  bool missile1PassedEnd_ = false;

  Sinker tower1_;
  Sinker tower2_;
  Ref<UnknownBrick> hiddenUn_;
  Sinker ptTop_;
  Ref<GameObject> ptBottom_;
  bool upperSlabDropping_ = false;
  Ref<Slime> bigSlime_;
  bool bigSlimeRolling_ = false;
};

class Stage4_1Scene : public StageScene<PlatformStageScene, Stage4_1Layer> {
 public:
  static Stage4_1Scene* create() { return make<Stage4_1Scene>(); }
};

}  // namespace game
