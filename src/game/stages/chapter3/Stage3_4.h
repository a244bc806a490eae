#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/widgets/BadTransitionLayer.h"
#include "game/widgets/MyScale9Sprite.h"
#include "game/widgets/TalkBox.h"

namespace game {

class Bird;

/// It begins behind a curtain that will not go. Three birds must relieve themselves before the king's door
/// opens, and the door is a trap too: its real use is as a step to the roof, and so to the king's back.
class Stage3_4Layer : public TrapStageLayer {
 public:
  static Stage3_4Layer* create() { return make<Stage3_4Layer>(); }
  void initStageWithPhysics() override;

  MyScale9Sprite* getDoor() const { return door_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_3_4.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {288, 312}; }
  using TrapStageLayer::calculateViewPoint;
  Vec2 calculateViewPoint(Vec2 point) override;
  bool needShowWinTalkBox() const override { return false; }
  void beforeFail() override { getParentScene()->removeTransitionLayer(); }

  void addPrayingSlime();
  void impalePrayingSlime();
  void addSawStaircase();
  GameObject* addCloud(GameObject* cloud);
  void addCuteCloud();
  void addBridge();
  void makeUnOnBridge();
  void addBirdBoard();

  void beginBird();
  void addBird();
  void relieve(Bird* bird, float speed);
  void birdDropShit(Bird* bird);
  void keepOverHero(GameObject* dropping);
  void setDroppingHooks(GameObject* dropping, const Bird* bird);
  bool catchesDropping(const Sprite* other) const;
  void landDropping(GameObject* dropping);
  void setDoorState(bool open, bool animated);
  void addRoofCloud();

  void addKing();
  void addMonsterTalkBox();
  void drawSword();
  void marchOnHero();
  void kingTouched(const Contact& contact);
  void turnKingRound();

  Ref<Slime> prayingSlime_;
  Ref<GameObject> bridgeBody_;
  int birdIndex_ = -1;
  Ref<MyScale9Sprite> door_;
  Ref<GameObject> doorBody_;
  Ref<GameObject> cloudPlatform2_;
  bool cameraUnlocked_ = false;
  Ref<TalkBox> monsterTalkBox_;
  Action kingWalkSwordAction_;
};

class Stage3_4Scene : public StageScene<PlatformStageScene, Stage3_4Layer> {
 public:
  static Stage3_4Scene* create() { return make<Stage3_4Scene>(); }
  Stage3_4Scene() { needTransitionOnRestart = true; }

 private:
  TransitionLayer* makeTransitionLayer() override { return BadTransitionLayer::create(); }
};

}  // namespace game
