#pragma once

#include "game/stage/BaseStageLayer.h"
#include "game/stage/BaseStageScene.h"
#include "game/stages/chapter4/RowLayer.h"

namespace game {

/// A stacking game that cheats twice. Its row of bombs misses only a stack that hugs one side, and the crown
/// dodges the stack until the bars have been dragged so close that it has nowhere else to go.
class Stage4_5Layer : public BaseStageLayer {
 public:
  static constexpr int kColumns = 7;

  static Stage4_5Layer* create() { return make<Stage4_5Layer>(); }
  void initStageWithoutPhysics() override;

  /// Null between two rows.
  RowLayer* getCurrentRow() const { return currentRow_; }
  RowLayer* getPreviousRow() const { return previousRow_; }
  /// A bar's tag is the nearest column that it shuts off.
  GameObject* getLeftVer() const { return leftVer_; }
  GameObject* getRightVer() const { return rightVer_; }
  /// The left edge of a column's cells.
  float columnX(int column) const;

 private:
  GameObject* addBar();
  void addStopButton();
  void placeLeftVer(int shutColumns);
  void placeRightVer(int shutColumns);
  int openColumns() const { return rightVer_->tag() - leftVer_->tag() - 1; }
  float pitch() const { return cell_.width + RowLayer::kGap; }

  void addRow();
  RowLayer* makeNextRow() const;
  float getSpeed() const;
  void moveRowUpdate();

  void btnClicked();
  std::vector<int> trimRow();
  void settleRow(const std::vector<int>& kept);
  void settleBombs(bool hitStack);
  void awaitNextRow();

  void temptWithFinger(float y);
  void applyClickToExplodeLogic(RowLayer* row);
  void blowUp();

  void appyDragVerLogic();
  void listenToBar(GameObject* bar, std::function<void(float x)> dragged);
  void crownTheStack();

  Ref<GameObject> leftVer_;
  Ref<GameObject> rightVer_;
  Size cell_;
  /// From either side of the screen to the field.
  float margin_ = 0;

  Ref<RowLayer> currentRow_;
  Ref<RowLayer> previousRow_;
  /// All but the bombs.
  std::vector<Ref<RowLayer>> rows_;
  int rowIndex_ = -1;
  bool movingLeft_ = false;
  bool gameOverPending_ = false;
  bool bombPassed_ = false;
  bool barsDraggable_ = true;
};

class Stage4_5Scene : public StageScene<BaseStageScene, Stage4_5Layer> {
 public:
  static Stage4_5Scene* create() { return make<Stage4_5Scene>(); }
};

}  // namespace game
