/*
 * Lays a button out from left to right as margin, icon, gap, label and end space, and takes its
 * width from their sum.
 */
#include "game/widgets/IconButton.h"

#include "game/objects/GameObject.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

constexpr float kSpaceBeforeIcon = 9;

}  // namespace

IconButton::IconButton(std::string_view icon, std::string_view text, Spacing spacing)
    : MyButton(kBarButtonPicture),
      icon_(GameObject::create(icon, this, 1)),
      label_(MyLabelTTF::create("", "", 22)),
      spacing_(spacing) {
  setCapInsets(kBarButtonInsets);
  icon_->setScale(0.7f);
  addChild(label_, 1);
  setLabelText(text);
}

// With an icon 40 wide, a label 60 wide and `kWord`, the label starts at 9 + 40 + 4 = 53, the
// button is 53 + 60 + 11 = 124 wide, and the label's centre is at 83.
void IconButton::setLabelText(std::string_view text) {
  label_->setText(text);
  const float iconWidth = icon_->box().width;
  const float labelLeft = kSpaceBeforeIcon + iconWidth + spacing_.gap;
  // The size is set before the positions, because both of them read `height()`.
  setSize({labelLeft + label_->width() + spacing_.end, kBarButtonHeight});
  icon_->setPosition({kSpaceBeforeIcon + iconWidth / 2, height() / 2});
  label_->setPosition({labelLeft + label_->width() / 2, height() / 2});
}

}  // namespace game
