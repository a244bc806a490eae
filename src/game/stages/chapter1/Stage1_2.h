#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/Props.h"

namespace game {

class TalkBox;

/// Whatever can fall does: a slime, the notice board, the floor, and at last a slime's sweetheart. The hero
/// who does not bring her back in time is hunted down.
class Stage1_2Layer : public TrapStageLayer {
 public:
  static Stage1_2Layer* create() { return make<Stage1_2Layer>(); }
  void initStageWithPhysics() override;

  HelloBoard* getHello() const { return hello_; }
  GameObject* getGirl() const { return girl_; }

 private:
  /// A piece of the ground under the girl, and its place when the platform is up.
  struct PlatformTile {
    Ref<Sprite> tile;
    Vec2 home;
  };

  std::string getTileMapFileName() const override { return "TMX_1_2.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {177.6f, 120}; }
  void updateStage(float dt) override;
  void beforeFail() override;
  void shitKingWithPlayerBeginContact(const Contact& contact) override;

  void dropOpenningSlime();
  void addFlyingKing();
  void addHangingBoard();
  void drawSword();
  void throwSword();
  void helloFall();
  void shitKingFadeAway();
  void leftGroundFall();
  void rightGroundFall();
  void addBrickRow();
  void addMovingBricks();
  void addTreacherousBricks();

  void addSwitch();
  void addCouple();
  void slimePltDown();
  void shutShaft();
  void slimePltUp();
  void beginLove();
  void boyAngry();
  void chaseHero();

  Ref<GameObject> dragSlime_;
  Ref<ShitKing> hangingKing_;
  Ref<HelloBoard> hello_;
  Ref<GameObject> helloLine_;
  Ref<GameObject> sword_;
  Ref<TalkBox> talkBox_;
  Ref<GameObject> badCloud_;

  Ref<GameObject> boy_;
  Ref<GameObject> girl_;
  Ref<GameObject> heart_;
  Ref<GameObject> brokenHeart_;
  Ref<GameObject> grate_;
  /// The turf under her comes first.
  std::vector<PlatformTile> girlPlatform_;
  std::vector<GameObject*> rails_;
  float girlHeight_ = 0;
  float heightOffset_ = 0;
  int switchCount_ = 0;
  bool boyAngry_ = false;
  bool boyChasing_ = false;
};

class Stage1_2Scene : public StageScene<PlatformStageScene, Stage1_2Layer> {
 public:
  static Stage1_2Scene* create() { return make<Stage1_2Scene>(); }
};

}  // namespace game
