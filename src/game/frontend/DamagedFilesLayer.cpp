/*
 * Shows one message that can be closed by its OK button or by the Space key, both ending in
 * `hide`.
 */
#include "game/frontend/DamagedFilesLayer.h"

#include "game/services/LocalizeManager.h"

namespace game {

bool DamagedFilesLayer::init() {
  auto* dialog = MyDialog::create(400);
  dialog->setContent(localized("DAMAGED_FILES"));
  dialog->addBtns({localized("OK")});
  MyButton* ok = dialog->getButton(0);
  ok->setClickedFunc([this] { hide(); });
  addDialog(dialog);
  // Space is the main button of every dialog and result screen.
  const auto closes = [this](Key key) { return key == Key::Space && isShowing(); };
  // Space is swallowed only while the dialog shows. The key bypasses the button, so the click
  // sound is played by hand.
  listenForKeys({.swallows = closes, .pressed = [this, ok, closes](Key key) {
                   if (!closes(key)) return;
                   ok->playClickSound();
                   hide();
                 }});
  return true;
}

}  // namespace game
