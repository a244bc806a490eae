/*
 * Hands out the one shared instance, built on the first call.
 */
#include "game/app/VersionManager.h"

namespace game {

VersionManager* VersionManager::sharedInstance() {
  static VersionManager instance;
  return &instance;
}

}  // namespace game
