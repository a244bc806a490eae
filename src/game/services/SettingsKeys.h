#pragma once

#include <string>
#include <string_view>

/// The keys of the settings store. Players' saved games depend on their exact spelling.
namespace game::keys {

inline constexpr std::string_view kSoundOn = "UVADPQqO";
/// Written together with `kSoundOn`, and never read.
inline constexpr std::string_view kMusicOn = "xXj4crSq";
/// The path of the table that was picked in the language chooser.
inline constexpr std::string_view kChosenLanguageFile = "cbhp9811";

/// The furthest unlocked stage; 1-1 at first, and 5-1 once the last stage is won.
inline constexpr std::string_view kUnlockedChapter = "1R8IwaDk";
inline constexpr std::string_view kUnlockedStage = "4D3R7Viw";
inline constexpr std::string_view kLowestIQ = "fsowognx";
inline constexpr std::string_view kDeathCount = "81nxcosu";

inline constexpr std::string_view kStartWasPressed = "12kksfss";
inline constexpr std::string_view kTitleWasReached = "whxfjos";
inline constexpr std::string_view kLaunchCount = "CFKIpAbb";
inline constexpr std::string_view kHasRated = "vevvers";
inline constexpr std::string_view kRatingDeclined = "5lafsxh";

std::string achievementUnlocked(std::string_view id);
std::string hintSharesLeft(int month, int day);
std::string shareBubblesLeft(int month, int day);

}  // namespace game::keys

namespace game {

/// The IQ on entering a stage, and so the value of `keys::kLowestIQ` before the first failure.
inline constexpr int kStartingIQ = 250;

}  // namespace game
