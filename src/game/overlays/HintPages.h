#pragma once

#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/widgets/MyButton.h"

namespace game {

class MyLabelTTF;

/// A stage's hint pictures. With more than one, two arrows turn the pages.
class HintPages : public Layer {
 public:
  /// Adds the pages to `panel`.
  static HintPages* create(Node* panel, const std::vector<std::string>& pictures);

  /// These three are null with fewer than two pages.
  MyButton* getLeftBtn() const { return leftBtn_; }
  MyButton* getRightBtn() const { return rightBtn_; }
  MyLabelTTF* getPercentInfo() const { return percentInfo_; }
  ScrollView* getScrollLayer() const { return scrollLayer_; }

 private:
  void initPictures(const std::vector<std::string>& pictures);
  void initControls();
  MyButton* addArrow(float x, int step);
  void dirClicked(int step);
  void refreshControls();

  Ref<ScrollView> scrollLayer_;
  Ref<MyLabelTTF> percentInfo_;
  Ref<MyButton> leftBtn_;
  Ref<MyButton> rightBtn_;
  int count_ = 0;
  int page_ = 0;
};

}  // namespace game
