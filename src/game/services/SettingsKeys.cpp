/*
 * Builds the keys that vary, one per achievement or per calendar day: `hintSharesLeft(3, 7)` gives
 * "11sd3_3_7". The year is not part of it.
 */
#include "game/services/SettingsKeys.h"

#include "game/util/StringUtil.h"

namespace game::keys {

std::string achievementUnlocked(std::string_view id) {
  return std::string("EverAccomplished_").append(id);
}

std::string hintSharesLeft(int month, int day) {
  return fillIn("11sd3_%d_%d", month, day);
}

std::string shareBubblesLeft(int month, int day) {
  return fillIn("11543_%d_%d", month, day);
}

}  // namespace game::keys
