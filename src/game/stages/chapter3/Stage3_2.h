#pragma once

#include <vector>

#include "game/objects/PlayerFly.h"
#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {

/// The king stands behind the start, beyond a shower of darts and a river. The hedge that falls on the hero
/// is the only umbrella, and it takes the wing from the far end of the stage to get it over the water.
class Stage3_2Layer : public TrapStageLayer {
 public:
  static Stage3_2Layer* create() { return make<Stage3_2Layer>(); }
  void initStageWithPhysics() override;

  /// These two are null once they have been destroyed.
  GameObject* getCover() const { return cover_; }
  Creature* getCnm() const { return cnm_; }
  GameObject* getRedMark() const { return redMark_; }

 private:
  static constexpr int kCnmHealth = 14;

  std::string getTileMapFileName() const override { return "TMX_3_2.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {816, 120}; }
  Player* getNewPlayer() override { return PlayerFly::create(); }
  using TrapStageLayer::calculateViewPoint;
  Vec2 calculateViewPoint(Vec2 point) override;
  bool needShowWinTalkBox() const override { return false; }
  void beforeFail() override;
  void bulletWithObjectBeginContactCallback(GameObject* bullet, Sprite* other, const Contact&) override;

  void addGoSign();
  void addCover();
  void dropCover();
  void addRedMark();
  void dodgeWithRedMark();
  void addFramedBrick();
  void addFallingStep();
  void addPit();
  void landStep();
  void addGunBrick();
  void addCnm();
  void setCnmHooks();
  void addHealthLbl();
  void trample(Sprite* other);
  void cnmTouched();
  void wakeCnm();
  void refreshHealthLbl();
  void toppleCnm();
  void addPoisonBrick();
  void addDarts();
  void addKing();

  void say(std::string_view key) { hello_->setContent(localized(key)); }
  void mockBareHead();

  Ref<HelloBoard> hello_;
  Ref<GameObject> cover_;
  bool coverDropped_ = false;
  Ref<GameObject> redMark_;
  int jumpCount_ = 0;
  Ref<GameObject> step_;
  bool brickLanded_ = false;

  Ref<Creature> cnm_;
  Ref<MyLabelTTF> healthLbl_;
  /// What the beast breaks by walking into it.
  std::vector<Ref<GameObject>> fragile_;
  int cnmHealth_ = kCnmHealth;
  bool cnmWalking_ = false;
  bool firstHitDone_ = false;
  /// It has hit the ground, and hurts no more.
  bool cnmDying_ = false;
};

class Stage3_2Scene : public StageScene<PlatformStageScene, Stage3_2Layer> {
 public:
  static Stage3_2Scene* create() { return make<Stage3_2Scene>(); }
};

}  // namespace game
