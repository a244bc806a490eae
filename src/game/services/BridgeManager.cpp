/*
 * Forwards the game's events and requests to the current Java side, and saves a flag first where
 * something must be remembered. Levels are passed as a string made from their two numbers.
 */
#include "game/services/BridgeManager.h"

#include "game/services/JavaSide.h"
#include "game/services/UserDefaultManager.h"
#include "game/util/MiscUtil.h"

namespace game {

namespace {

void saveFlag(std::string_view key) {
  UserDefaultManager::setBoolForKey(key, true);
  settings().flush();
}

}  // namespace

BridgeManager* BridgeManager::sharedInstance() {
  static BridgeManager instance;
  return &instance;
}

void BridgeManager::reportEvent(std::string_view name, bool once) {
  if (once) {
    // The event's name is itself the settings key, so a `once` event must not share its name with
    // another setting. The flag is saved before sending, and a repeat stops here.
    if (UserDefaultManager::getBoolForKey(name)) return;
    saveFlag(name);
  }
  javaSide().reportEvent(name);
}

void BridgeManager::startLevel(int big, int small) {
  javaSide().startLevel(MiscUtil::getLevelString(big, small));
}

void BridgeManager::failLevel(int big, int small) {
  javaSide().failLevel(MiscUtil::getLevelString(big, small));
}

void BridgeManager::finishLevel(int big, int small) {
  javaSide().finishLevel(MiscUtil::getLevelString(big, small));
}

void BridgeManager::rateUs() {
  saveFlag(keys::kHasRated);
  javaSide().rateUs();
}

void BridgeManager::doBeforeKillProcess() {
  // Waits for the pending writes first, because the process may be gone after the next call.
  settings().awaitFlush();
  javaSide().doBeforeKillProcess();
}

std::string BridgeManager::getOnlineParam(std::string_view key) {
  return javaSide().getOnlineParam(key);
}

void BridgeManager::refreshOnlineParam() {
  javaSide().refreshOnlineParam();
}

}  // namespace game
