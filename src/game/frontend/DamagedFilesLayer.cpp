#include "game/frontend/DamagedFilesLayer.h"

#include "game/services/LocalizeManager.h"

namespace game {

bool DamagedFilesLayer::init() {
  auto* dialog = MyDialog::create(400);
  dialog->setContent(localized("DAMAGED_FILES"));
  dialog->addBtns({localized("OK")});
  dialog->getButton(0)->setClickedFunc([this] { hide(); });
  addDialog(dialog);
  return true;
}

}  // namespace game
