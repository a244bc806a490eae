/*
 * Answers which optional behaviour this launch offers, by platform and, for the navigation style,
 * by an online parameter.
 */
#include "game/app/ConfigManager.h"

#include <optional>

#include "game/Prelude.h"
#include "game/app/VersionManager.h"
#include "game/services/BridgeManager.h"

namespace game {

bool ConfigManager::isRateUsAvailable() {
  return VersionManager::isIOS() || VersionManager::isAndroid();
}

bool ConfigManager::isOldStyleNavigation() {
  if (VersionManager::isAndroid()) return true;

  static PerLaunch<std::optional<bool>> firstAnswer;
  const bool answer = BridgeManager::getOnlineParam("IS_OLD_STYLE_NAVIGATION") == "1";
  // Stores the first answer only. A later call still asks, but returns the stored one.
  if (!firstAnswer->has_value()) *firstAnswer = answer;
  return firstAnswer->value();
}

}  // namespace game
