#pragma once

#include <optional>
#include <vector>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/chapter4/Reagent.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/widgets/IconButton.h"

namespace game {

class Goods;

/// A catching game against the clock, for which the hero is too small and too slow. Just beyond the screen
/// lies a laboratory, where the clock stands still and he can do something about that.
class Stage4_3Layer : public TrapStageLayer {
 public:
  static Stage4_3Layer* create() { return make<Stage4_3Layer>(); }
  void initStageWithPhysics() override;
  void initAfterTransition() override;

  int score() const { return score_; }
  IconButton* getTimeBtn() const { return timeBtn_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_4_3.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override;
  void beforeFail() override { pauseGame(); }
  using TrapStageLayer::calculateViewPoint;
  Vec2 calculateViewPoint(Vec2 point) override;

  void initPointVec();
  void initTimeBtn();
  /// The clock button brings its own label.
  void initTimeLbl() {}
  bool isHeroInLaboratory() const;
  void setGameRunning(bool running);
  void beginGame();
  void pauseGame();
  void updateTimeLbl();
  void generateGoodsUpdate();
  int nextSlimeX() const;
  void generateGoods(int kind);
  void goodsLanded(Goods* goods);
  void goodsCaught(Goods* goods);
  void addPoint(int points);
  void showScore();

  /// Its clouds and lawn, clear of the line between the screens and of the far edge of the second.
  void plantScenery();
  void addLaboratory();
  void releaseReagent(const GameObject* brick, Reagent::Kind kind);
  void drink(Reagent* reagent);
  void reagentGot(Reagent::Kind kind);
  void closeLaboratory();
  void becomeGiant();
  void keepScoreInSight();

  Ref<Node> countHolder_;
  Ref<GameObject> cloudSlime_;
  Ref<IconButton> timeBtn_;
  Ref<HelloBoard> helloBoard_;
  std::vector<int> goodsValues_;
  /// What all further goods are, once the hero has drunk the wrong thing.
  std::optional<int> spoiltKind_;
  std::size_t dropsMade_ = 0;
  int score_ = 0;
  int secondsLeft_ = 0;
  bool gameRunning_ = true;

  Ref<GameObject> obstacle_;
  std::vector<Ref<UnknownBrick>> questionBricks_;
  std::vector<Ref<Reagent>> reagents_;
  bool intoPlayed_ = false;
};

class Stage4_3Scene : public StageScene<PlatformStageScene, Stage4_3Layer> {
 public:
  static Stage4_3Scene* create() { return make<Stage4_3Scene>(); }
};

}  // namespace game
