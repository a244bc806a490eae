/*
 * Passes the game's requests on to static Java methods, through one JavaClass for the bridge and
 * one for sharing; debug text goes to std::clog instead. Both classes are looked up on
 * construction, so later calls need no JNIEnv from the caller. If a method is absent or throws, a
 * request does nothing and a question gives false or an empty string.
 */
#pragma once

#include <iostream>

#include "JavaClass.h"
#include "game/services/JavaSide.h"

namespace host {

/// The real Java side: the static methods of the app's two classes.
class JniJavaSide final : public game::JavaSide {
 public:
  // Make it where the app's class loader can be seen: a class not found here is not looked up
  // again.
  explicit JniJavaSide(JNIEnv* env)
      : bridge_(env, "com/quorvane/Tumblewick/AndroidBridgeManager"),
        share_(env, "com/quorvane/Tumblewick/ShareManager") {}

  void reportEvent(std::string_view name) override { bridge_.call("nativeReportEvent", name); }
  void startLevel(std::string_view level) override { bridge_.call("nativeStartLevel", level); }
  void failLevel(std::string_view level) override { bridge_.call("nativeFailLevel", level); }
  void finishLevel(std::string_view level) override { bridge_.call("nativeFinishLevel", level); }
  void rateUs() override { bridge_.call("nativeRateUs"); }
  void doBeforeKillProcess() override { bridge_.call("nativeDoBeforeKillProcess"); }
  // An empty result may mean an empty or null value, a missing method or an exception; the caller
  // cannot tell which.
  std::string getOnlineParam(std::string_view key) override {
    return bridge_.ask("nativeGetOnlineParam", key);
  }
  void refreshOnlineParam() override { bridge_.call("nativeUpdateUMConfig"); }

  // A failed call also reads as false, so false from both language questions does not prove that
  // the language is another.
  bool isSimplifiedChinese() override { return bridge_.ask("nativeIsSimplifiedChinese"); }
  bool isTraditionalChinese() override { return bridge_.ask("nativeIsTraditionalChinese"); }
  void showLanguageDialog() override { bridge_.call("nativeShowI18NDialog"); }

  void share() override { share_.call("nativeShare"); }

  void logDebug(std::string_view tag, std::string_view text) override {
    std::clog << "D/" << tag << ": " << text << '\n';
  }

 private:
  JavaClass bridge_;
  JavaClass share_;
};

/// The Java side that has loaded this library; one that does nothing if none has.
game::JavaSide& loadingJavaSide();

}  // namespace host
