/*
 * Declares the stage layer, its traps and its closing cut scene, together with the scene that
 * wraps the layer. The trap methods run from `initStageWithPhysics` and from the callbacks it
 * arms, and the cut scene starts at `beginStory` and moves on through `script_`.
 */
#pragma once

#include <optional>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/Cinema.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/util/WorkflowManager.h"

namespace game {

/// The friendly first stage, in which everything friendly kills. The king cannot be reached: a cut scene
/// carries him off, and running after him wins.
class Stage1_1Layer : public TrapStageLayer {
 public:
  static Stage1_1Layer* create() { return make<Stage1_1Layer>(); }
  void initStageWithPhysics() override;

  Slime* getSlimeSync() const { return slimeSync_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_1_1.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {168, 120}; }
  // A fall out of the map is answered with a laugh.
  void playerDropBelowZeroLineEvent() override { playEffect("Audio_laugh.mp3"); }

  void addWelcomeBoard();
  void addMushroomBrick();
  void playerEatMushroon();
  void addBrickRow();
  void releaseBrickSlime(const GameObject* brick);
  void addGrassTrap();
  void addCopycatSlime();
  void addFlowerTrap();
  void raiseFlower();
  void addSwordTrap();
  bool lungeIfBehindHero();
  void addSignBrick();
  void conjureRiverSign();
  void initShitKing();

  void beginStory();
  void beginDialog();
  void writeScript();
  void addLine(int number, TalkBox* speaker, std::function<void()> gesture);
  void continueTapped();
  void playerAttack();
  void playerAttack2();
  Action kingDodges(float facing, float distance, Action then = {});
  void slimeDrag();
  void grabKing();
  void SlimeFlyAway();
  void playerRunAfter();

  // Null until its brick is used up.
  Ref<GameObject> mushroom_;
  Ref<Slime> slimeSync_;
  // True from the start of the slime's walk until the flower bites or the sword is drawn.
  bool slimeCopiesJumps_ = false;
  Ref<GameObject> notice_;

  WorkflowManager script_;
  // Empty until the cut scene opens, since it is built on the spot with its tap handler.
  std::optional<CinemaDialog> dialog_;
  Ref<CinemaBars> bars_;
  Ref<TalkBox> heroTalkBox_;
  Ref<TalkBox> monsterTalkBox_;
  Ref<GameObject> dragSlime_;
  bool tapReleasesSlime_ = false;
  // This and `slimeWaiting_` must both be true before the slime flies off.
  bool continueTapped_ = false;
  bool slimeWaiting_ = false;
  // In pixels a second, set by `slimeDrag` before the last leg divides by it.
  float dragSpeed_ = 1;
};

class Stage1_1Scene : public StageScene<PlatformStageScene, Stage1_1Layer> {
 public:
  static Stage1_1Scene* create() { return make<Stage1_1Scene>(); }
};

}  // namespace game
