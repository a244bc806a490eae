#pragma once

#include <string_view>

#include "engine/storage/Settings.h"
#include "game/Prelude.h"
#include "game/services/SettingsKeys.h"

namespace game {

/// The door to the boolean settings.
class UserDefaultManager {
 public:
  UserDefaultManager() = delete;

  /// The caller flushes the store after its writes.
  static void setBoolForKey(std::string_view key, bool value) { settings().setBool(key, value); }
  static bool getBoolForKey(std::string_view key, bool fallback = false) {
    return settings().getBool(key, fallback);
  }
};

}  // namespace game
