#include "game/frontend/DamagedFilesLayer.h"

#include "game/services/LocalizeManager.h"

namespace game {

bool DamagedFilesLayer::init() {
  dialog_ = MyDialog::create(400);
  dialog_->setContent(localized("DAMAGED_FILES"));
  dialog_->addBtns({localized("OK")});
  dialog_->getButton(0)->setClickedFunc([this] { hide(); });
  addDialog(dialog_);
  return true;
}

void DamagedFilesLayer::show() {
  ModalLayer::show();
  dialog_->show();
}

void DamagedFilesLayer::hide() {
  ModalLayer::hide();
  dialog_->hide();
}

}  // namespace game
