/*
 * Puts a logo on a picture button and shifts it by 3 in both directions when a press begins, back
 * to the centre when it ends.
 */
#include "game/widgets/MySettingButton.h"

#include "game/objects/GameObject.h"

namespace game {

MySettingButton* MySettingButton::create(std::string_view logoFile) {
  auto* button = create();
  button->logo_ = GameObject::create(logoFile, button, 1);
  if (button->logo_) button->logo_->setPosition(button->getCenter());
  return button;
}

bool MySettingButton::init() {
  setPictures("SettingButton.png", "SettingButton_pressed.png", "SettingButton.png");
  // `setPictures` is called directly because the pressed look has its own file, so the darkening
  // that `loadAllTextures` would add must be asked for.
  darkenPressedPicture();
  return MyButton::init();
}

void MySettingButton::touchButton(TouchPhase phase) {
  MyButton::touchButton(phase);
  if (!logo_) return;
  if (phase == TouchPhase::Began) logo_->setPosition(getCenter() + Vec2{3, 3});
  if (phase == TouchPhase::Ended) logo_->setPosition(getCenter());
}

}  // namespace game
