/*
 * Runs the game's native side against a real JVM and checks the calls in both directions. The
 * tests share one JVM, while each has its own game, fake devices and handle on the Java bridge
 * class. Requests go from the game to Java, whose record of them is read back through the bridge;
 * results from Java wait until game.frame() runs them on the engine thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EmbeddedGame.h"
#include "JavaClass.h"
#include "engine/storage/PropertyList.h"
#include "support/Driver.h"
#include "support/TempFolder.h"

// The JVM raises segmentation faults on purpose, and never frees its own memory.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "handle_segv=0:detect_leaks=0";
}

namespace host {
namespace {

using namespace engine;

constexpr const char* kBridge = "com/quorvane/Tumblewick/AndroidBridgeManager";

/// A process can start one JVM only.
JNIEnv* java() {
  // Built on first use and then shared. A JNIEnv is valid only on the thread that it belongs to,
  // so other threads must not use this one.
  static JNIEnv* const env = [] {
    // Makes the JVM check the arguments and state of JNI calls. The options are arrays because
    // JavaVMOption takes a non-const char pointer.
    char check[] = "-Xcheck:jni";
    char classPath[] = "-Djava.class.path=" TUMBLEWICK_JAVA_CLASSES;
    JavaVMOption options[] = {{check, nullptr}, {classPath, nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* created = nullptr;
    if (JNI_CreateJavaVM(&vm, &created, &arguments) != JNI_OK) throw std::runtime_error("no JVM");
    JavaClass(static_cast<JNIEnv*>(created), kBridge).call("load", TUMBLEWICK_LIBRARY);
    return static_cast<JNIEnv*>(created);
  }();
  return env;
}

class Jni : public testing::Test {
 protected:
  void launch() {
    ASSERT_TRUE(game.launch({renderer, sound, clock, device, store, builtAssets(), {800, 480}}));
  }
  std::string takeCalls() { return bridge.ask("takeCalls", ", "); }
  // The JVM outlives the test, and few JNI calls are allowed while an exception is pending, so one
  // left here would upset the next test.
  void TearDown() override { EXPECT_FALSE(java()->ExceptionCheck()); }

  JavaClass bridge{java(), kBridge};
  NullRenderer renderer;
  RecordingAudio sound;
  FakeClock clock;
  FakeShell device;
  Settings store;
  // Declared last, so it is destroyed before the renderer, sound, clock, device and store it was
  // launched with.
  EmbeddedGame game;
};

TEST_F(Jni, EveryRequestReachesItsJavaMethodAndLeavesNoReference) {
  game::JavaSide& side = game.javaSide();
  side.reportEvent("Event_Win");
  side.startLevel("Level_1_2");
  side.failLevel("Level_2_3");
  side.finishLevel("Level_3_4");
  side.rateUs();
  side.doBeforeKillProcess();
  side.refreshOnlineParam();
  // A new native thread isn't attached to the JVM and has no JNIEnv of its own yet. Joining it
  // here keeps "chooser" last in the record.
  std::thread([&] { side.showLanguageDialog(); }).join();

  EXPECT_EQ(
      takeCalls(),
      "event Event_Win, start Level_1_2, fail Level_2_3, finish Level_3_4, rate, clean up, refresh, chooser");
  EXPECT_EQ(side.getOnlineParam("钥匙"), "钥匙!");
  EXPECT_EQ(side.getOnlineParam(""), "") << "Java answers null";
  EXPECT_TRUE(bridge.ask("isAllReleased"));
}

TEST_F(Jni, AShareEndsOnTheEngineThreadInTheLanguageThatJavaReports) {
  // Must be set before the launch, during which Java is asked which kind of Chinese it is.
  device.deviceLanguage = Language::Chinese;
  launch();
  EXPECT_TRUE(takeCalls().starts_with("simplified?, traditional?"));

  game.javaSide().share();
  game.javaSide().share();
  // Both shares have been requested, but their message boxes may open only within a frame.
  EXPECT_TRUE(device.messageBoxes.empty());
  game.frame();

  ASSERT_EQ(device.messageBoxes.size(), 2u);
  EXPECT_EQ(device.messageBoxes[0].title, "^_^");
  EXPECT_EQ(device.messageBoxes[1].text,
            PropertyList::load(builtAssets() / "i18n_zh_tw.plist")["SHARE_FAIL"].text());
}

TEST_F(Jni, AChosenLanguageIsTakenUpOnTheEngineThread) {
  const TempFolder folder;
  const std::string table =
      folder.write("pirate.plist", "<plist><dict><key>YES</key><string>Aye</string></dict></plist>");
  launch();

  bridge.call("chooseOnAnotherThread", table);
  // The choice was made on another thread, so the store must stay untouched until the frame takes
  // it up.
  EXPECT_EQ(store.getString("cbhp9811"), "");
  game.frame();
  EXPECT_EQ(store.getString("cbhp9811"), table);
}

TEST_F(Jni, WhatIsAbsentOrThrowsGivesAnEmptyAnswerAndLeavesNothingBehind) {
  const JavaClass absent(java(), "com/quorvane/Tumblewick/Absent");
  for (const JavaClass& owner : {bridge, absent}) {
    owner.call("absent");
    owner.call("absent", "argument");
    EXPECT_FALSE(owner.ask("absent"));
    EXPECT_EQ(owner.ask("absent", "argument"), "");
    // A failed lookup of a class or method raises a Java error, which must be cleared before the
    // next JNI call.
    EXPECT_FALSE(java()->ExceptionCheck());
    EXPECT_EQ(owner.ask("explode", "argument"), "");
  }
  EXPECT_TRUE(bridge.ask("isAllReleased"));
}

}  // namespace
}  // namespace host
