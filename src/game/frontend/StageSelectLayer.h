#pragma once

#include <vector>

#include "game/frontend/PanelLayer.h"

namespace engine {
class ScrollView;
}

namespace game {

/// The prologue on page 0, and a page of six stages for each chapter. What is locked is decided once, when
/// the layer is built.
class StageSelectLayer : public PanelLayer {
 public:
  /// The page to open on; but the first opening of a launch shows the furthest chapter.
  static inline PerLaunch<int> s_lastPlayedBigIndex{1};

  static StageSelectLayer* create() { return make<StageSelectLayer>(); }
  StageSelectLayer();
  bool init() override;

  void show(bool animated) override;
  void hide() override;

 private:
  void initMainFrame();
  MyButton* addMoveBtn(std::string_view picture, bool left);
  void initScrollLayer();
  void addProloguePage();
  void addChapterPage(int chapter);
  MyButton* addStageBox(int chapter, int stage);
  MyButton* addBox(std::string_view picture, int page, Vec2 centre);

  void movClicked(bool left);
  void setPage(int page);
  void refreshMoveBtnState();
  void refreshBoxesOutsideTouchableState();

  Ref<MyButton> moveLeftBtn_;
  Ref<MyButton> moveRightBtn_;
  Ref<ScrollView> scrollLayer_;
  /// By page; without the locked ones.
  std::vector<std::vector<Ref<MyButton>>> openBoxes_;
  int page_ = 1;
};

}  // namespace game
