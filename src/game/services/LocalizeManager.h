#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/storage/PropertyList.h"
#include "game/Prelude.h"
#include "game/util/StringUtil.h"

namespace game {

/// The game's texts in the player's language. Engine thread only.
class LocalizeManager {
 public:
  enum class DeviceLanguage { Other = 0, Chinese = 1 };

  static LocalizeManager* sharedInstance();

  /// Loads the table that was chosen earlier, or else the one for the device's language.
  void initLoad();
  /// Switches to the table at `path` and remembers it, if it loads.
  void i18nFileChossedInMangager(std::string_view path);
  void showLoadI18NDialog();

  /// One blank for a key without a text, so that no label shrinks to nothing; empty without a table.
  std::string getStringByKey(std::string_view key) const;
  /// The variant of an asset for the device's language ("Go_zh_tw.png", "Go_zh.png"), or `file` itself.
  std::string makeResourceFileName(std::string_view file) const;

  /// The device's language, whichever table is loaded.
  DeviceLanguage getCurrentLanguage() const;
  bool isChinese() const { return getCurrentLanguage() == DeviceLanguage::Chinese; }
  bool isSimplifiedChinese() const;
  bool isTraditionalChinese() const;

  std::string getAndroidFullPathFromRelativePath(std::string_view /*path*/) const { return {}; }
  bool exists(std::string_view path) const { return !path.empty(); }

 private:
  bool tryTable(std::string_view file);
  std::string_view deviceTableFile() const;

  PropertyList localizeDictionary_;
};

std::string localized(std::string_view key);

/// The text of a numbered key: `localized("WIN_TITLE_%d", 2)`. For numbers in the text itself, write
/// `fillIn(localized(key), n)`.
std::string localized(std::string_view keyPattern, std::integral auto first, std::integral auto... rest) {
  return localized(fillIn(keyPattern, first, rest...));
}

}  // namespace game
