/*
 * Lays out a dialog from the bottom up: three buttons at fixed heights, then the text above them,
 * then a frame tall enough for both. Owners fetch the buttons by index, in the order of
 * `choiceKeys`, to attach their click handlers.
 */
#include "game/frontend/ChoiceMenu.h"

#include "game/objects/ObjectType.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/MyDialog.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

constexpr float kButtonPitch = 55;

}  // namespace

ChoiceMenu::ChoiceMenu(const Contents& contents) {
  setPicture(contents.picture);
  setCapInsets(MyDialog::kCapInsets);
  for (const std::string_view key : contents.choiceKeys) addChoice(key, contents);

  auto* text = MyLabelTTF::create(localized(contents.textKey), "", 18, {contents.width - 48 - 32, 0},
                                  contents.textAlignment);
  // The text rests on the top button, which is the first one added, so the buttons have to exist
  // before it.
  text->setLeftBottomPostion({48, buttons_.front()->getMaxY() + 20});
  addChild(text, 1);
  setSize({contents.width, 3 * kButtonPitch + 73 + text->height() + 20});
}

void ChoiceMenu::addChoice(std::string_view key, const Contents& contents) {
  const int index = static_cast<int>(buttons_.size());
  auto* button = makeDialogButton(localized(key), contents.width - 38 - 22);
  button->setZoomsWhenPressed(contents.zoomsWhenPressed);
  // Index 0 lands at 20 + 2 * 55 = 130, index 1 at 75 and index 2 at 20.
  button->setLeftBottomPostion({38, 20 + static_cast<float>(2 - index) * kButtonPitch});
  setStageTagOf(button, index);
  addChild(button, 1);
  buttons_.emplace_back(button);
}

MyButton* ChoiceMenu::getButton(std::size_t index) const {
  return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

}  // namespace game
