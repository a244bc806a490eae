#pragma once

#include "game/objects/PlayerFly.h"
#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"

namespace game {

/// The way on is back: the pipe behind the start leads to the map's far end, from where the hero flies to the
/// king. A winged slime guards him, and only the cactus can stop it.
class Stage1_4Layer : public TrapStageLayer {
 public:
  static Stage1_4Layer* create() { return make<Stage1_4Layer>(); }
  void initStageWithPhysics() override;

  GameObject* getFlySlime() const { return flySlime_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_1_4.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {168, 120}; }
  Player* getNewPlayer() override { return PlayerFly::create(); }
  void updateStage(float dt) override;

  void addWelcomeBoard();
  void addPipes();
  void travelThroughPipe();
  void addFalseStep();
  void invokeOpeningSlime();
  void addWanderingJumpButton();
  void raiseJumpButton();
  void addCactus();
  void addHunter();
  void defeatHunter();
  void setHunterFace(std::string_view picture);
  void addCeiling();
  void resumeFromCheckpoint();

  Ref<GameObject> flySlime_;
  int openingSlimeCount_ = 0;
  bool chasing_ = false;
  bool flySlimeDefeated_ = false;
};

class Stage1_4Scene : public StageScene<PlatformStageScene, Stage1_4Layer> {
 public:
  static Stage1_4Scene* create() { return make<Stage1_4Scene>(); }
};

}  // namespace game
