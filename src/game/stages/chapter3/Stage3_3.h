#pragma once

#include <vector>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"

namespace game {

/// A tower in which the view scrolls by itself and drives the hero into a row of saws. He has only to outlast
/// a countdown, but the platforms run out before it does: on the last one, the view can be dragged.
class Stage3_3Layer : public TrapStageLayer {
 public:
  static Stage3_3Layer* create() { return make<Stage3_3Layer>(); }
  void initStageWithPhysics() override;

  HelloBoard* getHello() const { return hello_; }
  bool isScrollingDown() const { return scrollingDown_; }

 private:
  static constexpr int kCountdown = 48;

  std::string getTileMapFileName() const override { return "TMX_3_3.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return atDepth(2, 12); }
  using TrapStageLayer::calculateViewPoint;
  Vec2 calculateViewPoint(Vec2 point) override;
  /// Of the tower's inside, on the screen.
  float towerLeft() const;
  void updateStage(float dt) override;
  void beforeFail() override { hello_->setEmoji("HelloBoard_emoji_cute.png"); }
  void beforeWin() override { hello_->setEmoji("HelloBoard_emoji_hero_1.png"); }

  /// From tiles, with `depth` counted down from the map's top.
  Vec2 atDepth(float x, float depth) const;
  GameObject* makeFloatT(float x, float depth, std::string_view image = "Float_120.png");

  void showGoUpHelloBoard();
  void addFrame();
  void addSlider();
  void addFakeFloat();
  GameObject* addMarkedFloat();
  void addSwitch(GameObject* marked);
  void reverseScroll();
  void addLastFloat();
  void applyDragLogic();

  void setSawState(bool top);
  void checkPlayerDead();

  void addCountdownBoard();
  void refreshCountLbl();
  void applyAchivementLogic();

  Ref<HelloBoard> hello_;
  std::string shownText_;
  int secondsLeft_ = kCountdown;
  bool manMode_ = true;
  bool everChangeToWoman_ = false;

  std::vector<Ref<GameObject>> saws_;
  float scrollOffset_ = 0;
  float dragOffset_ = 0;
  bool scrolling_ = false;
  bool scrollingDown_ = true;
};

class Stage3_3Scene : public StageScene<PlatformStageScene, Stage3_3Layer> {
 public:
  static Stage3_3Scene* create() { return make<Stage3_3Scene>(); }

 private:
  bool needTransition() const override { return false; }
};

}  // namespace game
