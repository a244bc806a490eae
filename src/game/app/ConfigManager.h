#pragma once

namespace game {

/// Switches and numbers that are fixed for a build.
class ConfigManager {
 public:
  static constexpr int BIG_STAGE_COUNT = 4;
  static constexpr int SMALL_STAGE_COUNT = 6;
  static constexpr int RATE_US_SHOW_LAUCH_COUNT = 3;
  static constexpr int PROMPT_SHARE_MAX_FOR_A_DAY = 3;
  static constexpr int PROMPT_SHARE_DESC_SHOW_COUNT_FOR_A_DAY = 3;
  static constexpr bool IS_PROLOGUE_NEED_SKIP = false;
  static constexpr bool IS_ALL_UNLOCK_TEST_MODE = false;

  ConfigManager() = delete;

  static bool isRateUsAvailable();
  /// Off Android, the first online answer decides for the rest of the launch.
  static bool isOldStyleNavigation();
};

}  // namespace game
