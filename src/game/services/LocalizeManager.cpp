/*
 * Holds one table of texts and finds the language variants of assets. The table comes from the
 * player's saved choice if that still loads, and otherwise from the device's language. Lookups
 * through `localized` read whichever table was loaded last, so `initLoad` has to run before texts
 * are needed. Asset variants ignore the chosen table and follow the device.
 */
#include "game/services/LocalizeManager.h"

#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextLayout.h"
#include "game/services/JavaSide.h"
#include "game/services/SettingsKeys.h"

namespace game {

namespace {

// Puts the suffix before the last dot: "Go.png" becomes "Go_zh.png", and a second pass with "_tw"
// gives "Go_zh_tw.png". A name without a dot stays as it is.
std::string withSuffix(std::string_view file, std::string_view suffix) {
  std::string name(file);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.insert(dot, suffix);
  return name;
}

}  // namespace

LocalizeManager* LocalizeManager::sharedInstance() {
  static PerLaunch<LocalizeManager> instance;
  return &*instance;
}

void LocalizeManager::initLoad() {
  // A chosen file that has since gone or no longer parses falls through to the device's table.
  if (tryTable(settings().getString(keys::kChosenLanguageFile))) return;
  localizeDictionary_ = assets().propertyList(deviceTableFile());
  if (!localizeDictionary_.isNull() && !localizeDictionary_.isDictionary())
    assets().noteFailure(deviceTableFile(), "its texts are not in a dictionary");
}

void LocalizeManager::i18nFileChossedInMangager(std::string_view path) {
  // The path is saved only once its table has loaded, so a bad choice is not tried again at the
  // next launch.
  if (!tryTable(path)) return;
  settings().setString(keys::kChosenLanguageFile, path);
  settings().flush();
}

void LocalizeManager::showLoadI18NDialog() {
  javaSide().showLanguageDialog();
}

std::string LocalizeManager::getStringByKey(std::string_view key) const {
  if (key.empty()) return {};
  const PropertyList& entry = localizeDictionary_[key];
  // A missing key is noted but does not stop the caller, who gets a blank, just as for an entry
  // with an empty text.
  if (entry.isNull()) assets().noteMissing(key);
  if (!localizeDictionary_.isDictionary()) return {};
  return entry.text().empty() ? " " : entry.text();
}

std::string LocalizeManager::makeResourceFileName(std::string_view file) const {
  if (file.empty() || !isChinese()) return std::string(file);
  std::string chinese = withSuffix(file, "_zh");
  std::string traditional = withSuffix(chinese, "_tw");
  // From the most specific to the plainest: the traditional variant, then the common Chinese one,
  // then the file itself, whose existence is not checked.
  if (isTraditionalChinese() && assets().exists(traditional)) return traditional;
  if (assets().exists(chinese)) return chinese;
  return std::string(file);
}

// Without its font every Chinese word would be blank, so the game is then played in English.
LocalizeManager::DeviceLanguage LocalizeManager::getCurrentLanguage() const {
  const bool isChinese = shell().language() == Language::Chinese && canSetChinese();
  return isChinese ? DeviceLanguage::Chinese : DeviceLanguage::Other;
}

bool LocalizeManager::isSimplifiedChinese() const {
  return javaSide().isSimplifiedChinese();
}

bool LocalizeManager::isTraditionalChinese() const {
  return javaSide().isTraditionalChinese();
}

// A chosen table is no asset of ours, so one that fails is not noted as missing.
bool LocalizeManager::tryTable(std::string_view file) {
  if (file.empty()) return false;
  // Loaded into a local first, so a failure leaves the table in use untouched.
  PropertyList table = PropertyList::load(assets().pathOf(file));
  if (!table.isDictionary()) return false;
  localizeDictionary_ = std::move(table);
  return true;
}

std::string_view LocalizeManager::deviceTableFile() const {
  if (!isChinese()) return "i18n_en.plist";
  // The traditional table needs a clear answer: if the Java side says yes to both scripts or to
  // neither, the simplified one is used.
  return !isSimplifiedChinese() && isTraditionalChinese() ? "i18n_zh_tw.plist" : "i18n_zh_cn.plist";
}

std::string localized(std::string_view key) {
  return LocalizeManager::sharedInstance()->getStringByKey(key);
}

}  // namespace game
