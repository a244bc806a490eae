/*
 * Hands a share to the Java side and brings its outcome back to the engine thread through `post`.
 * The delegate is looked up only when the outcome is announced, so one that has cleared itself by
 * then is not called.
 */
#include "game/services/ShareManager.h"

#include "game/services/JavaSide.h"
#include "game/services/LocalizeManager.h"

namespace game {

ShareManager* ShareManager::sharedInstance() {
  static ShareManager instance;
  return &instance;
}

void ShareManager::share() {
  javaSide().share();
}

void ShareManager::shareComplete(bool ok) {
  post([this, ok] { announce(ok); });
}

void ShareManager::announce(bool ok) {
  shell().showMessageBox(localized(ok ? "SHARE_SUCCESS" : "SHARE_FAIL"), ok ? "^_^" : "T_T");
  if (ShareDelegate* delegate = getDelegate()) delegate->shareComplete(ok);
}

}  // namespace game
