#pragma once

#include <string>
#include <string_view>

namespace game {

/// The game's reports and requests to the Java side.
class BridgeManager {
 public:
  static BridgeManager* sharedInstance();

  /// A `once` event is sent one time in the life of the saved game.
  static void reportEvent(std::string_view name, bool once = false);
  static void startLevel(int big, int small);
  static void failLevel(int big, int small);
  static void finishLevel(int big, int small);
  static void rateUs();
  static void doBeforeKillProcess();
  static std::string getOnlineParam(std::string_view key);
  static void refreshOnlineParam();
};

}  // namespace game
