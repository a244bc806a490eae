#pragma once

// What the desktop tells a program through its environment.

#include <filesystem>
#include <string_view>

namespace desktop {

/// Empty if the variable is not set.
std::string_view environment(const char* variable);

enum class Locale { English, SimplifiedChinese, TraditionalChinese, Other };

/// The language in which the user wants messages.
Locale userLocale();

/// In the user's data folder; empty for a user without a home.
std::filesystem::path settingsFile();

/// Beside the executable. Throws a `StartError` if it is not there or does not hold the game's files.
std::filesystem::path findAssetFolder();

}  // namespace desktop
