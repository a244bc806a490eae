#pragma once

#include <optional>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/HammerBridge.h"
#include "game/stages/common/RotatingStick.h"
#include "game/widgets/TalkBox.h"

namespace game {

class Stage4_2Scene;

/// A long cellar in which most things watch which way the hero faces. A helmet lets him break bricks: that is
/// how he gets at the bomb for the fish, and at the king, whose bridge is a trap.
class Stage4_2Layer : public TrapStageLayer {
 public:
  static Stage4_2Layer* create() { return make<Stage4_2Layer>(); }
  void initStageWithPhysics() override;

  RotatingStick* getStick1() const { return stick1_; }
  /// The two slimes are null in an attempt that starts beyond them.
  Slime* getSlime1() const { return slime1_; }
  Slime* getSlimeSync() const { return slimeSync_; }
  GameObject* getBoat() const { return boat_; }
  GameObject* getPipe() const { return pipe_; }

 private:
  /// Plain bricks, used-up question bricks and loose floors all look like this.
  static constexpr std::string_view kBrickPicture = "UnknownBrickOver.png";

  std::string getTileMapFileName() const override { return "TMX_4_2.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {192, 96}; }
  void updateStage(float dt) override;
  void beforeFail() override { stop(endSlimesAction_); }

  Stage4_2Scene* visit() const;
  bool isFacingRight() const { return hero()->scaleX() > 0; }
  void heroTurned();

  // Up to the river: Stage4_2.cpp.

  void fillDynaMapBrick();
  void makeDynaBrickT(int x, int y);
  void makeBreakable(GameObject* brick);
  void smash(GameObject* brick);
  void addCreepingSlime();
  void showSlimeTalkBox(std::string_view text);
  void updateCreepingSlime();
  void launchSlime1();
  void addFallingBricks();
  void addWallPuzzle();
  UnknownBrick* addWallQuestion(Vec2 corner);
  void addQuestionRow();
  void releaseHelmet(const GameObject* brick);
  void gainStrength();
  void showOnBoard(int line, std::string_view emoji);

  // Stage4_2River.cpp.

  void releaseBomb(GameObject* brick);
  void addBombBtn();
  void throwBomb();
  void detonateBomb();
  void addRiver();
  void addBoat();
  void addBigFish();
  bool leapAtBoat();
  void followHeroWithFish();
  void swallowHero();
  void fishDead();

  // Beyond the river: Stage4_2FarBank.cpp.

  void addBobbingPipe();
  void addCopycatSlime();
  void updateCopycatSlime();
  void addEndSlimes();
  void addEndSlime(int place);
  void endSlimeCaughtHero(Slime* slime, int place);
  Action everyOtherEndSlimeJumps(std::size_t first);
  void calmEndSlimes();
  void addGear();
  void intoBridgeMode();
  void addKing();
  void showKingDialog(std::string_view text);
  void addHiddenTunnel();
  void addFallingFloor();

  bool facingRightBefore_ = true;
  bool strength_ = false;
  Ref<RotatingStick> stick1_;
  bool stickStopped_ = false;
  Ref<Slime> slime1_;
  Ref<TalkBox> talkBox1_;
  int turnCount_ = 0;
  bool slimeLaunched_ = false;
  Ref<HelloBoard> helloBoard_;

  Ref<MyButton> bombBtn_;
  Ref<GameObject> lanchedBomb_;
  Ref<GameObject> boat_;
  bool boatMoving_ = false;
  Ref<GameObject> bigFish_;
  bool fishAttacking_ = false;

  Ref<GameObject> pipe_;
  Action pipeSlowAction_;
  Action pipeFastAction_;
  bool pipeReacts_ = false;
  Ref<Slime> slimeSync_;
  bool syncActive_ = false;
  std::vector<Slime*> endSlimes_;
  Action endSlimesAction_;
  bool endSlimesReact_ = false;
  std::optional<HammerBridge> bridge_;
  Ref<GameObject> lastBrick_;
  Ref<TalkBox> talkBoxKing_;
  bool kingEscaped_ = false;
  Ref<Layer> hiddenTunnel_;
};

class Stage4_2Scene : public StageScene<PlatformStageScene, Stage4_2Layer> {
 public:
  static Stage4_2Scene* create() { return make<Stage4_2Scene>(); }

  /// The creeping slime has once got past the hero, and does not come back.
  bool slimePassed = false;

 private:
  Color getBackgoundColor() const override { return kDarkBackground; }
};

}  // namespace game
