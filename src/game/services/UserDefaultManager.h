#pragma once

#include <limits>
#include <string_view>

#include "engine/storage/Settings.h"
#include "game/Prelude.h"
#include "game/services/SettingsKeys.h"

namespace game {

/// The door to the boolean settings and the counts.
class UserDefaultManager {
 public:
  UserDefaultManager() = delete;

  /// The caller flushes the store after its writes.
  static void setBoolForKey(std::string_view key, bool value) { settings().setBool(key, value); }
  static bool getBoolForKey(std::string_view key, bool fallback = false) {
    return settings().getBool(key, fallback);
  }
  /// A count stops at the largest int: one more would turn it negative.
  static void addOneForKey(std::string_view key) {
    const int count = settings().getInt(key);
    settings().setInt(key, count < std::numeric_limits<int>::max() ? count + 1 : count);
  }
};

}  // namespace game
