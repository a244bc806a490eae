#pragma once

#include <vector>

#include "game/objects/PlayerFly.h"
#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/Props.h"

namespace game {

/// The hero gets a wing, under a ceiling of saws. The king hides a storey below the start, which the camera
/// keeps to itself until the hero flies down there. The block in front of him must be led past the shaft, and
/// the only way back to that shaft is over the blowers, from behind.
class Stage2_4Layer : public TrapStageLayer {
 public:
  static Stage2_4Layer* create() { return make<Stage2_4Layer>(); }
  void initStageWithPhysics() override;

  bool areBlowersOn() const { return !swi_->isOn(); }
  GameObject* getPushBlock() const { return pushBlock_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_2_4.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {216, 600}; }
  Player* getNewPlayer() override { return PlayerFly::create(); }
  bool needShowWinTalkBox() const override { return false; }
  Vec2 calculateViewPoint(Vec2 point) override;
  void updateStage(float dt) override;
  void beforeFail() override;

  void addCeilingSaws();
  void dropSawsOnEntry(Rect area, std::vector<GameObject*> saws);
  void addPipe();
  void playerIntoPipe();
  void addSwitch();
  void toggleSwitch();
  void addSlimeTop();
  void slimeRestartsBlowers();
  void addBlowers();
  void setAirBlowerOnOff(bool on);
  void addFloorSaws();
  GameObject* addFloorSaw(Vec2 corner);
  void addPushBlock();
  void addBigSlime();
  void startPushing();
  void crushHero();
  void setPushSpeed(float speed);

  Ref<GameObject> pipe_;
  Ref<Lever> swi_;
  Ref<Slime> slimeTop_;
  std::vector<Ref<GameObject>> fans_;
  std::vector<Ref<GameObject>> puffs_;
  Ref<GameObject> pushBlock_;
  Ref<Slime> bigSlime_;
  bool lowerViewOpen_ = false;
  bool diedOnCeiling_ = false;
  bool slimeGaveUp_ = false;
};

class Stage2_4Scene : public StageScene<PlatformStageScene, Stage2_4Layer> {
 public:
  static Stage2_4Scene* create() { return make<Stage2_4Scene>(); }
};

}  // namespace game
