/*
 * Builds buttons in a few fixed looks, so that screens supply little more than titles, places and
 * callbacks. The functions that take a panel or layer attach the button at once; the `make` ones
 * return it without a parent, for the caller to add. `dialogButtonWidth` finds a width to pass to
 * `makeDialogButton`.
 */
#include "game/widgets/ButtonStyles.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kDialogButtonFontSize = 24;
constexpr int kDimArrowOpacity = 100;

}  // namespace

MyButton* addFrameButton(Node* panel, std::string_view title, float x, std::function<void()> clicked, int z) {
  auto* button = MyButton::create("FrameBtn.png");
  button->title()->setFontSize(30);
  button->setTitle(title);
  // The height is fixed in the panel's space, which keeps several such buttons in one row.
  button->setPosition({x, 12});
  button->setClickedFunc(std::move(clicked));
  panel->addChild(button, z);
  return button;
}

MyButton* makeDialogButton(std::string_view title, float width) {
  auto* button = MyButton::create("MyDialog_btn.png");
  button->setCapInsets(kDialogButtonInsets);
  button->title()->setFontSize(kDialogButtonFontSize);
  button->setTitle(title);
  button->setSize({width, 50});
  button->setZoomsWhenPressed(true);
  return button;
}

float dialogButtonWidth(std::string_view title) {
  // Measured with a label of the button's own font size, so the two must change together. A title
  // 100 wide asks for 130, unless the minimum is greater.
  return std::max(kMinDialogButtonWidth, Label::create(title, kDialogButtonFontSize)->width() + 30);
}

MyButton* makeSmallButton(std::string_view title, std::function<void()> clicked) {
  auto* button = MyButton::create(kBarButtonPicture);
  button->setCapInsets(kBarButtonInsets);
  button->setSize({86, kBarButtonHeight});
  button->title()->setFontSize(18);
  button->setMinPadX(14);
  button->mySetTitleText(title);
  button->setClickedFunc(std::move(clicked));
  return button;
}

MyButton* addActionButton(Node* layer, std::string_view picture, int z) {
  auto* button = MyButton::create(picture);
  // Placed by its right-bottom corner, so a wider picture grows to the left. The place is right
  // for a layer whose origin is the left-bottom corner of the visible area.
  button->setRightBottomPostion({visibleSize().width - 8, 3});
  layer->addChild(button, z);
  return button;
}

void setArrowUsable(MyButton* arrow, bool usable) {
  arrow->stopAllActions();  // Or a fade-in would light it up again.
  arrow->setTouchEnabled(usable);
  // An unusable arrow is dimmed rather than hidden, and keeps its place.
  arrow->setOpacity(usable ? 255 : kDimArrowOpacity);
}

}  // namespace game
