/*
 * Stacks a message box from the bottom up as button row, space, text and space, and derives its
 * height from them. `adjustLayout` sets that height and then places the label. It runs from
 * `addBtns` and `show`, so text changed by `setContent` gets its final place only at the next of
 * these calls. Subclasses change the layout by overriding `getCalcHeight` and
 * `getAdjustedContentLabelPosition`.
 */
#include "game/widgets/MyDialog.h"

#include <algorithm>

#include "game/objects/ObjectType.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/Panels.h"

namespace game {
namespace {

constexpr float kSpaceAboveText = 63;
constexpr float kSpaceBelowText = 25;
constexpr float kSpaceBesideText = 77;  // Both sides together.
constexpr float kButtonRowHeight = 80;
constexpr float kButtonPitch = 110;

}  // namespace

MyDialog* MyDialog::create(float width, std::string_view image) {
  auto* dialog = make<MyDialog>();
  return dialog->initFrame(width, image) ? dialog : nullptr;
}

bool MyDialog::initFrame(float width, std::string_view image) {
  if (!setPicture(image.empty() ? kPicture : image)) return false;
  setCapInsets(kCapInsets);
  setSize({width, height()});
  return true;
}

void MyDialog::setContent(std::string_view text, float fontSize) {
  if (!contentLabel_) {
    contentLabel_ = MyLabelTTF::create("", "", fontSize, {}, HAlign::Center, VAlign::Center);
    addChild(contentLabel_, 1);
  }
  // The wrapping width follows the dialog's current width: 400 leaves 323 for the text. The
  // position is set last, because `textHeight` must measure the new text.
  contentLabel_->setDimensions({width() - kSpaceBesideText, 0});
  contentLabel_->setText(text);
  contentLabel_->setPosition({width() / 2, textHeight() / 2 + kSpaceBelowText + kButtonRowHeight});
}

void MyDialog::addBtns(std::initializer_list<std::string_view> titles) {
  // Centres the row of buttons. For a width of 400 and three titles the first centre is (400 -
  // 220) / 2 = 90, and the others are at 200 and 310. With no titles the unsigned subtraction
  // wraps round, but the loop then never uses the result.
  const float firstX = (width() - kButtonPitch * static_cast<float>(titles.size() - 1)) / 2;
  for (int index = 0; const std::string_view title : titles) {
    auto* button =
        makeDialogButton(title, titles.size() == 1 ? dialogButtonWidth(title) : kMinDialogButtonWidth);
    button->setPosition({firstX + kButtonPitch * static_cast<float>(index), 45});
    setStageTagOf(button, index++);
    addChild(button);
    buttons_.emplace_back(button);
  }
  adjustLayout();
}

MyButton* MyDialog::getButton(std::size_t index) const {
  return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

float MyDialog::textHeight() const {
  return contentLabel_ ? contentLabel_->height() : 0;
}

float MyDialog::getCalcHeight() const {
  const float buttonRow = buttons_.empty() ? 0 : kButtonRowHeight;
  // A text 50 high gives 63 + 50 + 25 + 80 = 218 with buttons and 138 without. The default
  // `minHeight` of -1 has no effect, as the fixed spaces alone come to 88.
  return std::max(kSpaceAboveText + textHeight() + kSpaceBelowText + buttonRow, minHeight);
}

Vec2 MyDialog::getAdjustedContentLabelPosition() const {
  // Measured down from the top edge, so extra height from `minHeight` ends up below the text. At a
  // height of 218 a text 50 high is centred at 130, and its lower edge at 105 is just the 25 above
  // the button row.
  return {width() / 2 + 5, getCalcHeight() - kSpaceAboveText - textHeight() / 2};
}

void MyDialog::adjustLayout() {
  setSize({width(), getCalcHeight()});
  adjustContentLabelPosition();
}

void MyDialog::adjustContentLabelPosition() {
  if (contentLabel_) contentLabel_->setPosition(getAdjustedContentLabelPosition());
}

void MyDialog::show() {
  adjustLayout();
  popIn(this);
  setButtonsAvailable(true);
}

void MyDialog::hide() {
  setVisible(false);
  setButtonsAvailable(false);
}

void MyDialog::setButtonsAvailable(bool available) {
  for (MyButton* button : buttons_) {
    button->setVisible(available);
    button->setEnabled(available);
  }
}

}  // namespace game
