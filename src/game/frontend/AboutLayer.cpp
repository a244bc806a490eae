/*
 * Fills the layer with a 540 wide dialog, at least 280 high, whose one button hides dialog and
 * veil together.
 */
#include "game/frontend/AboutLayer.h"

#include "game/objects/GameObject.h"
#include "game/services/LocalizeManager.h"

namespace game {

bool AboutLayer::init() {
  auto* dialog = MyDialog::create(540);
  dialog->minHeight = 280;
  dialog->addBtns({localized("OK")});
  dialog->getButton(0)->setClickedFunc([this] { hide(); });
  GameObject::create("Black_logo_quorvane.png", dialog, 1)->setPosition({dialog->width() / 2, 140});
  addDialog(dialog);
  return true;
}

}  // namespace game
