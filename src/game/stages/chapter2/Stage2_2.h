/*
 * Keeps what the callbacks of a three-pit stage must remember between calls. The objects held here
 * are filled in while the stage is built, and some are cleared or left null on purpose, so that
 * other methods can read their absence as a state. The counters start at zero with each new layer.
 */
#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"

namespace game {

class MyButton;
class MyLabelTTF;

/// Three dark pits full of laughing slimes. The king escapes twice, and then can only be beaten from behind.
class Stage2_2Layer : public TrapStageLayer {
 public:
  static Stage2_2Layer* create() { return make<Stage2_2Layer>(); }
  void initStageWithPhysics() override;

  GameObject* getMoveBrick1() const { return moveBrick1_; }
  GameObject* getMoveBrick2() const { return moveBrick2_; }
  GameObject* getTriBrick() const { return triBrick_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_2_2.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {24, 240}; }
  void updateStage(float dt) override;
  void shitKingWithPlayerBeginContact(const Contact& contact) override;

  void fillPitT(float x, int slimes);
  void makeSlimeT(float x, float y);
  bool startsBeyondTriBrick() const;

  GameObject* addShuttle(float left, std::function<float()> leftTurn, float rightTurn);
  void addSinkingShuttle();
  void sinkShuttle();
  void addStopper();
  void addCrumblingBanks();

  void addSecondShuttle();
  void addTriBrick();
  void slideTriBrickWhenPushed();
  bool isHeroAtTriBrick() const;
  void addCandy();
  void eatCandy(GameObject* candy);
  GameObject* buildRamp();
  void addTopSlime();
  void showSlimeTalkBox(std::string_view text);
  void heroJumped();

  void addSafeButton();
  void safeClicked();
  void addFallingFloor();

  void addEscapeBricks();
  void kingEscapes(float left, int abandonedGroup);

  std::vector<Ref<Slime>> pitSlimes_;
  // Null once it has begun to crumble, which also lets the first shuttle turn farther left.
  Ref<GameObject> leftBrick_;
  Ref<GameObject> moveBrick1_;
  Ref<GameObject> moveBrick2_;
  // Landings counted so far on the first shuttle while it was halted.
  int sinkCount_ = 0;
  /// A landing on the first shuttle has been counted since the hero's last jump.
  bool landed_ = false;

  Ref<GameObject> triBrick_;
  // Seconds of pushing in all, not of the latest push alone.
  float pushTime_ = 0;
  Ref<GameObject> middleBrick_;
  // Null unless the texts are Chinese.
  Ref<GameObject> lblTasty_;
  Ref<Slime> topSlime_;

  Ref<MyButton> safeBtn_;
  Ref<MyLabelTTF> safeLbl_;
  // One less than the number of the text shown on the button.
  int safeClicks_ = 0;

  // From left to right. The king starts on the last group and retreats towards the first.
  std::array<std::vector<Ref<GameObject>>, 3> escapeBricks_;
  int kingContacts_ = 0;
};

class Stage2_2Scene : public StageScene<PlatformStageScene, Stage2_2Layer> {
 public:
  static Stage2_2Scene* create() { return make<Stage2_2Scene>(); }

 private:
  Color getBackgoundColor() const override { return kDarkBackground; }
};

}  // namespace game
