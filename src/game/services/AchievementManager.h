#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace game {

class AchieveBanner;

/// The game's achievements, by their identifiers.
class AchievementManager {
 public:
  static AchievementManager* sharedInstance();

  static void loadResource();
  /// In the order of the achievements screen.
  static std::span<const std::string_view> getAllAchivementID();

  static bool isAccomplished(std::string_view id);
  /// Unlocks the achievement and, the first time, announces it on `node`; a null node unlocks it silently.
  /// Returns the banner, if one was shown.
  static AchieveBanner* reportAchivement(std::string_view id, Node* node);
  /// Also forgets the deaths, the lowest IQ and that start was ever pressed.
  static void clearAllRecords();

  static std::string getTitleByID(std::string_view id);
  static std::string getRawTitleByID(std::string_view id);
  static std::string getDescByID(std::string_view id);
  /// A name for `Assets::atlasFrame`.
  static std::string getLogoByID(std::string_view id);
};

}  // namespace game
