#pragma once

namespace game {

/// Which platform's rules the game follows. Every host plays by Android's.
class VersionManager {
 public:
  static VersionManager* sharedInstance();

  static constexpr bool isAndroid() { return true; }
  static constexpr bool isIOS() { return false; }
  static constexpr bool isWin32() { return false; }
  static constexpr bool isIPad() { return false; }
};

}  // namespace game
