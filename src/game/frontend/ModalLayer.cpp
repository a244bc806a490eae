#include "game/frontend/ModalLayer.h"

#include "game/widgets/Panels.h"
#include "game/widgets/Veil.h"

namespace game {

ModalLayer::ModalLayer() : veil_(Veil::create(this)) {}

void ModalLayer::setDialog(Node* dialog) {
  dialog_ = dialog;
  dialog->setPosition(visibleSize().middle());
  dialog->setVisible(false);
  addChild(dialog, 1);
}

void ModalLayer::show() {
  popIn(dialog_);
  veil_->resume();
}

void ModalLayer::hide() {
  dialog_->setVisible(false);
  veil_->hide();
}

}  // namespace game
