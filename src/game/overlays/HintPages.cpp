/*
 * Shows hint pictures side by side in a strip as wide as all the pages, of which one page is
 * visible. The arrows change the page number, and the strip's offset, the arrows' state and the
 * counter all follow from it. A single picture gets no controls.
 */
#include "game/overlays/HintPages.h"

#include <algorithm>

#include "game/objects/GameObject.h"
#include "game/util/StringUtil.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

constexpr int kControlsZ = 11;
constexpr float kScreenMargin = 15;

}  // namespace

HintPages* HintPages::create(Node* panel, const std::vector<std::string>& pictures) {
  auto* pages = make<HintPages>();
  pages->setPosition({40, 42});
  // The size must be set before the pictures are laid out, because it is the width of a page.
  pages->setSize({panel->width() - 40 - 52, 256});
  panel->addChild(pages, 1);
  pages->initPictures(pictures);
  if (pictures.size() > 1) pages->initControls();
  return pages;
}

void HintPages::initPictures(const std::vector<std::string>& pictures) {
  count_ = static_cast<int>(pictures.size());
  const Size strip{width() * static_cast<float>(count_), height()};
  scrollLayer_ = ScrollView::create(size(), strip, ScrollView::Axis::Horizontal);
  // Dragging would move the strip without changing the page number.
  scrollLayer_->setFollowsFinger(false);
  addChild(scrollLayer_, 1);
  for (Vec2 middle = size().middle(); const std::string& file : pictures) {
    if (auto* picture = GameObject::create(file, scrollLayer_->container(), 1)) {
      picture->setPosition(middle);
      fadeInFromNothing(picture, 0.8f);
    }
    // A picture that could not be made still takes up its page, so the count stays right. With
    // pages 400 wide the middles are 200, 600 and 1000.
    middle.x += width();
  }
}

void HintPages::initControls() {
  percentInfo_ = MyLabelTTF::create("", "", 20);
  percentInfo_->setPosition({470, 0});
  addChild(percentInfo_, kControlsZ);
  leftBtn_ = addArrow(-80, -1);
  rightBtn_ = addArrow(width() + 82, 1);
  rightBtn_->setScaleX(-1);
  refreshControls();
}

MyButton* HintPages::addArrow(float x, int step) {
  auto* arrow = MyButton::create("StageSelect_btn_left.png");
  const float screenLeft = toLocal({}).x;
  // If the screen's left edge is at -60 here, an arrow meant for -80 would be 20 off screen; it is
  // held at 15 on screen, which is -45 here. This needs the panel to be in its final place
  // already.
  const float onScreen = std::clamp(x - screenLeft, kScreenMargin, visibleSize().width - kScreenMargin);
  arrow->setPosition({screenLeft + onScreen, height() / 2});
  arrow->setZoomsWhenPressed(true);
  arrow->setClickSound("Audio_menu_show.mp3");
  arrow->setClickedFunc([this, step] { dirClicked(step); });
  addChild(arrow, kControlsZ);
  return arrow;
}

void HintPages::dirClicked(int step) {
  page_ = std::clamp(page_ + step, 0, count_ - 1);
  // The strip moves left as the page rises: page 2 at width 400 puts it at -800.
  scrollLayer_->glideTo({-width() * static_cast<float>(page_), 0});
  refreshControls();
}

void HintPages::refreshControls() {
  setArrowUsable(leftBtn_, page_ > 0);
  setArrowUsable(rightBtn_, page_ < count_ - 1);
  percentInfo_->setText(fillIn("%d/%d", page_ + 1, count_));
}

}  // namespace game
