/*
 * Keeps one saved flag per achievement and derives its text keys and logo name from the same
 * identifier. A report goes from the flag to the store and then, if there is a node, to a banner
 * with a sound. The class has no state of its own, so the settings store alone decides what is
 * unlocked.
 */
#include "game/services/AchievementManager.h"

#include "engine/storage/Assets.h"
#include "game/services/AchieveBanner.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/services/UserDefaultManager.h"

namespace game {

namespace {

// High enough to draw the banner over siblings with a lower order.
constexpr int kBannerZ = 999;

// The spelling of an identifier is part of saved keys and resource names: "Rich" leads to
// "EverAccomplished_Rich", "ACH_Title_Rich", "ACH_Desc_Rich" and "Rich.png". Changing one would
// lose its unlocked state. An identifier has to be listed here for `clearAllRecords` to reset it.
constexpr std::string_view kIdentifiers[] = {
    "Loyalty", "Upright",  "Diving", "FFF",     "Speed", "Knife", "Believe", "Assasin",   "Rich",      "Red",
    "Math",    "Pipe",     "Think",  "Poet",    "Proud", "Cnm",   "Woman",   "Hand",      "Sheep",     "Run",
    "Temper",  "Accident", "Bait",   "Chemist", "Shit",  "Naive", "Strange", "Flatterer", "Programer", "Bomb",
};

AchieveBanner* announce(std::string_view id, Node& node) {
  AchieveBanner* banner = AchieveBanner::create(id);
  // The achievement is already saved by now, so a banner that can't be made costs only the
  // announcement.
  if (!banner) return nullptr;
  node.addChild(banner, kBannerZ);
  banner->show();
  playEffect("Audio_misc_3.mp3");
  return banner;
}

}  // namespace

AchievementManager* AchievementManager::sharedInstance() {
  static AchievementManager instance;
  return &instance;
}

void AchievementManager::loadResource() {
  assets().loadAtlas("Achievement_logo.plist");
}

std::span<const std::string_view> AchievementManager::getAllAchivementID() {
  return kIdentifiers;
}

bool AchievementManager::isAccomplished(std::string_view id) {
  return UserDefaultManager::getBoolForKey(keys::achievementUnlocked(id));
}

AchieveBanner* AchievementManager::reportAchivement(std::string_view id, Node* node) {
  // A second report ends here, so it brings neither a banner nor a sound.
  if (isAccomplished(id)) return nullptr;
  UserDefaultManager::setBoolForKey(keys::achievementUnlocked(id), true);
  settings().flush();
  return node ? announce(id, *node) : nullptr;
}

void AchievementManager::clearAllRecords() {
  for (const auto id : kIdentifiers) UserDefaultManager::setBoolForKey(keys::achievementUnlocked(id), false);
  settings().setInt(keys::kDeathCount, 0);
  // The lowest IQ goes back to its starting value, since 0 would count as a record low.
  settings().setInt(keys::kLowestIQ, kStartingIQ);
  UserDefaultManager::setBoolForKey(keys::kStartWasPressed, false);
  settings().flush();
}

std::string AchievementManager::getTitleByID(std::string_view id) {
  return localized("ACH_Title_Prefix") + ": " + getRawTitleByID(id);
}

std::string AchievementManager::getRawTitleByID(std::string_view id) {
  return localized(std::string("ACH_Title_").append(id));
}

std::string AchievementManager::getDescByID(std::string_view id) {
  return localized(std::string("ACH_Desc_").append(id));
}

std::string AchievementManager::getLogoByID(std::string_view id) {
  return std::string(id).append(".png");
}

}  // namespace game
