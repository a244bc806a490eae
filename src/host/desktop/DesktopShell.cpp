/*
 * Answers the game's requests for a language, a message box or a share by means of the user's
 * locale, the running scene and SDL's clipboard.
 */
#include "host/desktop/DesktopShell.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "game/services/LocalizeManager.h"
#include "game/services/ShareManager.h"
#include "host/desktop/MessageBox.h"

namespace desktop {

engine::Language DesktopShell::language() {
  if (isSimplifiedChinese() || isTraditionalChinese()) return engine::Language::Chinese;
  return locale_ == Locale::English ? engine::Language::English : engine::Language::Other;
}

void DesktopShell::showMessageBox(const std::string& text, const std::string& title) {
  // Reading the flag clears it, even if no scene is running, so the note appears in one box at
  // most.
  const std::string note =
      std::exchange(justCopied_, false) ? "\n" + game::localized("SHARE_CLIPBOARD_NOTE") : "";
  if (engine::Scene* scene = engine::director().runningScene()) {
    scene->addChild(engine::make<MessageBox>(text + note, title), MessageBox::kZ);
  }
}

void DesktopShell::share() {
  // SDL returns 0 on success. The flag is set before the report, which may itself bring up the
  // box.
  justCopied_ = SDL_SetClipboardText(game::localized("SHARE_CLIPBOARD_LINE").c_str()) == 0;
  game::ShareManager::sharedInstance()->shareComplete(justCopied_);
}

}  // namespace desktop
