#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the game asks of the app around it. A host overrides what it can do; the rest does nothing.
/// All calls are made on the engine thread.
class JavaSide {
 public:
  virtual ~JavaSide() = default;

  virtual void reportEvent(std::string_view /*name*/) {}
  virtual void startLevel(std::string_view /*level*/) {}
  virtual void failLevel(std::string_view /*level*/) {}
  virtual void finishLevel(std::string_view /*level*/) {}
  virtual void rateUs() {}
  virtual void doBeforeKillProcess() {}
  virtual std::string getOnlineParam(std::string_view /*key*/) { return {}; }
  virtual void refreshOnlineParam() {}

  virtual bool isSimplifiedChinese() { return false; }
  virtual bool isTraditionalChinese() { return false; }
  /// The choice comes back through `LocalizeManager::i18nFileChossedInMangager`.
  virtual void showLanguageDialog() {}

  /// The outcome comes back through `ShareManager::shareComplete`.
  virtual void share() {}

  virtual void logDebug(std::string_view /*tag*/, std::string_view /*text*/) {}
};

/// This launch's Java side. Until one is set, it is one that does nothing.
JavaSide& javaSide();
void setJavaSide(JavaSide& side);

}  // namespace game
