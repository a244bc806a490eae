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

}  // namespace game
