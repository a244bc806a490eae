#include "game/frontend/AboutLayer.h"

#include "game/objects/GameObject.h"
#include "game/services/LocalizeManager.h"

namespace game {

bool AboutLayer::init() {
  dialog_ = MyDialog::create(540);
  dialog_->minHeight = 280;
  dialog_->addBtns({localized("OK")});
  dialog_->getButton(0)->setClickedFunc([this] { hide(); });
  GameObject::create("Black_logo_quorvane.png", dialog_, 1)->setPosition({dialog_->width() / 2, 140});
  addDialog(dialog_);
  return true;
}

void AboutLayer::show() {
  ModalLayer::show();
  dialog_->show();
}

void AboutLayer::hide() {
  ModalLayer::hide();
  dialog_->hide();
}

}  // namespace game
