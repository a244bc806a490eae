/*
 * Pairs a veil with a dialog: the veil's visibility alone answers `isShowing`, and subclasses show
 * and hide their dialog alongside it.
 */
#include "game/frontend/ModalLayer.h"

#include "game/widgets/Veil.h"

namespace game {

ModalLayer::ModalLayer() : veil_(Veil::create(this)) {}

void ModalLayer::addDialog(Node* dialog) {
  dialog->setPosition(visibleSize().middle());
  dialog->setVisible(false);
  addChild(dialog, 1);
}

void ModalLayer::show() {
  veil_->resume();
}

void ModalLayer::hide() {
  veil_->hide();
}

bool ModalLayer::isShowing() const {
  return veil_->isVisible();
}

void DialogLayer::addDialog(MyDialog* dialog) {
  // `show` and `hide` use this pointer, so `init` must get here before either is called.
  dialog_ = dialog;
  ModalLayer::addDialog(dialog);
}

void DialogLayer::show() {
  ModalLayer::show();
  dialog_->show();
}

void DialogLayer::hide() {
  ModalLayer::hide();
  dialog_->hide();
}

}  // namespace game
