#include "host/desktop/Environment.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "host/desktop/StartError.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string_view upTo(std::string_view text, std::string_view separators) {
  return text.substr(0, text.find_first_of(separators));
}

/// The first of LANGUAGE, or else the locale. Unlike gettext, LANGUAGE counts under the "C" locale too: the
/// game draws its own letters, so a player who names a language gets it on a machine with no locale set up.
std::string_view localeName() {
  if (const std::string_view preferred = upTo(environment("LANGUAGE"), ":"); !preferred.empty())
    return preferred;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string_view name = environment(variable); !name.empty()) return name;
  }
  return "C";
}

bool writesTraditionalChinese(std::string_view name) {
  const auto has = [name](std::string_view mark) { return name.find(mark) != std::string_view::npos; };
  return !has("Hans") && std::ranges::any_of(std::array{"Hant", "TW", "HK", "MO"}, has);
}

fs::path dataFolder() {
  if (fs::path chosen = environment("XDG_DATA_HOME"); chosen.is_absolute()) return chosen;
  const fs::path home = environment("HOME");
  return home.empty() ? home : home / ".local/share";
}

/// Whether a build of the assets has put any file there: one that was stopped at once leaves only its own.
bool holdsAssets(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error) && !entry->path().filename().string().starts_with('.')) return true;
  }
  return false;
}

}  // namespace

std::string_view environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

Locale userLocale() {
  const std::string_view name = upTo(localeName(), ".@");
  const std::string_view language = upTo(name, "_-");
  if (language == "zh")
    return writesTraditionalChinese(name) ? Locale::TraditionalChinese : Locale::SimplifiedChinese;
  return language == "en" || language == "C" || language == "POSIX" ? Locale::English : Locale::Other;
}

fs::path settingsFile() {
  const fs::path folder = dataFolder();
  return folder.empty() ? folder : folder / "tumblewick/settings.xml";
}

fs::path findAssetFolder() {
  constexpr std::string_view kTable = "i18n_en.plist";
  std::error_code error;
  fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
  // Every build of the assets has the English table; a folder of anything else would show a blank window.
  if (fs::is_regular_file(folder / kTable, error)) return folder;
  if (holdsAssets(folder)) {
    throw StartError(std::string(kTable) + " is missing from " + folder.string() +
                     "; ./run.sh builds it again");
  }
  throw StartError("no assets in " + folder.string() + "; ./run.sh builds them");
}

}  // namespace desktop
