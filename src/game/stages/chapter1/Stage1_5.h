#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/RotatingStick.h"
#include "game/widgets/TalkBox.h"

namespace game {

class MyButton;

/// The stage of the gun, which everybody answers in his own way. The one weapon that stops the beast at the
/// end lies hidden under the fire button.
class Stage1_5Layer : public TrapStageLayer {
 public:
  static Stage1_5Layer* create() { return make<Stage1_5Layer>(); }
  void initStageWithPhysics() override;
  void beforeRestart() override;

  /// Null once it has been shot down.
  RotatingStick* getStick() const { return stick_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_1_5.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {192, 120}; }
  void beforeFail() override;
  void bulletWithObjectBeginContactCallback(GameObject* bullet, Sprite* other, const Contact&) override;

  void addGirlBrick();
  void releaseGirl(Vec2 place);
  void girlTouchesHero();
  void addGun();
  void addBoy();
  void keepBoyInTheWay();
  void teleportBoy(Vec2 corner);
  void addBoysPlatform();
  void beginLove();
  void makeLoveAnimForSavedStage();
  void showLove(Slime* boy);
  void addStick();

  /// Returns whether `target` stops the bullet.
  bool shoot(const Sprite* target, const GameObject* bullet);
  void shootGirl();
  void reflectBullet(const GameObject* bullet);
  void raiseShield();
  void shootCloud();
  void shootBrick();
  void shootCnm();

  void addCnm();
  void invokeCnm();
  void showCnmTalkBox();
  void letCnmSay(int line);
  void groundFall();
  void hideMissileUnder(MyButton* fireButton);
  void loosen(MyButton* fireButton);
  void launchMissile();

  Ref<Slime> girl_;
  Ref<Slime> boy_;
  Ref<GameObject> shield_;
  bool inLove_ = false;
  Ref<GameObject> badCloud_;
  Ref<RotatingStick> stick_;
  Ref<GameObject> brokenBrick_;
  int brickHits_ = 0;
  Ref<GameObject> cnm_;
  Ref<TalkBox> talkBoxCnm_;
  bool cnmAngry_ = false;
  bool missileFired_ = false;
  Ref<Layer> listeningLayer_;
};

class Stage1_5Scene : public StageScene<PlatformStageScene, Stage1_5Layer> {
 public:
  static Stage1_5Scene* create() { return make<Stage1_5Scene>(); }
};

}  // namespace game
