#pragma once

#include <vector>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/chapter3/VVPlayer.h"
#include "game/stages/common/TrapStageLayer.h"

namespace game {

/// A dark corridor of saws, in which the jump button turns the hero's gravity over.
class Stage3_5Layer : public TrapStageLayer {
 public:
  static Stage3_5Layer* create() { return make<Stage3_5Layer>(); }
  void initStageWithPhysics() override;

  Slime* getSlimeBegin() const { return slimeBegin_; }

 private:
  /// The side of the corridor that something belongs to.
  enum class Side { Floor, Ceiling };
  using Objects = std::vector<GameObject*>;

  std::string getTileMapFileName() const override { return "TMX_3_5.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {192, 96}; }
  Player* getNewPlayer() override { return VVPlayer::create(); }
  Vec2 calculateViewPoint(Vec2 point) override;
  void updateStage(float /*dt*/) override { checkIfFallUpOutSide(); }
  void beforeFail() override;
  void beforeWin() override { reportAchievement("Run"); }

  void checkIfFallUpOutSide();
  /// They stand on the line of `row`, or hang from it.
  Objects createSaws(int column, int row, int count, Side side);

  void addHelloBoard();
  void addSlimeBegin();
  void addCeilingPatch();
  void addFirstSaws();
  void addSpringBrick();
  void addDodgingSaws();
  void dodge(const Objects& saws);
  void addCrumblingPieces();
  void crumble(GameObject* piece);
  void addLooseColumn(float x, Side side);
  void addSpeedBelt();
  void addLastSaws();
  void addSpeedBricks();

  Ref<HelloBoard> hello1_;
  Ref<Slime> slimeBegin_;
  int flipCount_ = 0;
  bool leftEdgeReleased_ = false;
  bool slimePassed_ = false;
  bool ceilingFell_ = false;
  bool dodgingSawsArmed_ = false;
  bool springFlip_ = false;
};

class Stage3_5Scene : public StageScene<PlatformStageScene, Stage3_5Layer> {
 public:
  static Stage3_5Scene* create() { return make<Stage3_5Scene>(); }

 private:
  Color getBackgoundColor() const override { return kDarkBackground; }
};

}  // namespace game
