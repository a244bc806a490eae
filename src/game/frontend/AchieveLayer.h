#pragma once

#include <vector>

#include "game/frontend/PanelLayer.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace game {

/// The player's records, and every achievement in a grid that scrolls, the unlocked ones first. It shows
/// them as they were when it was built.
class AchieveLayer : public PanelLayer {
 public:
  static AchieveLayer* create() { return make<AchieveLayer>(); }
  AchieveLayer();
  bool init() override;

 private:
  void initMainFrame();
  void initScrollLayer();
  void addCells();
  /// Returns the label for its number.
  Label* addAnalysisBox(int column, std::string_view icon, std::string_view captionKey);
  void addClearButton();
  void showOrRefreshAnalysisLbls();
  void refreshProcessLbl();
  void clearRecordsClicked();
  void clearRecords();

  Ref<ScrollView> scrollLayer_;
  Ref<Label> lowestIQLbl_;
  Ref<Label> deadTimesLbl_;
  Ref<Label> processLbl_;
  std::vector<Ref<Node>> cells_;
  /// While its question is open, and for good once there is nothing left to clear.
  bool ignoresClearButton_ = false;
};

}  // namespace game
