#include "engine/storage/Settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/TempFolder.h"

namespace engine {
namespace {

bool saved(Settings& store) {
  store.flush();
  return store.awaitFlush();
}

struct SettingsTest : testing::Test {
  void save(std::string_view key, int value) const {
    Settings store(file);
    store.setInt(key, value);
    ASSERT_TRUE(saved(store));
  }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.xml";
};

TEST_F(SettingsTest, WhatIsFlushedOutlivesTheLaunch) {
  const std::string awkward = " <a href=\"x\">&amp;\n\t中文 ";
  Settings store(folder / "new/folder/settings.xml");
  store.setBool("off", false);
  store.setInt("11sd3_1_2", -250);
  store.setString(awkward, awkward);
  store.setString("empty", "");
  ASSERT_TRUE(saved(store));
  store.setInt("unflushed", 1);

  const Settings next(folder / "new/folder/settings.xml");
  EXPECT_FALSE(next.getBool("off", true));
  EXPECT_EQ(next.getInt("11sd3_1_2"), -250);
  EXPECT_EQ(next.getString(awkward), awkward);
  EXPECT_EQ(next.getString("empty", "fallback"), "");
  EXPECT_EQ(next.getInt("unflushed", 7), 7);
}

TEST_F(SettingsTest, ALaunchClearsAwayTheDraftsOfDeadGamesOnly) {
  const std::string dead = "2000000000";  // Beyond any process number.
  const std::map<std::string, bool> staysByName{{"settings.xml.new" + dead, false},
                                                {"settings.xml.new" + std::to_string(getppid()), true},
                                                {"settings.xml.damaged" + dead, true},
                                                {"other.xml.new" + dead, true}};
  for (const auto& [name, stays] : staysByName) std::ofstream(folder / name) << "<sett";

  const Settings store(file);
  for (const auto& [name, stays] : staysByName) EXPECT_EQ(exists(folder / name), stays) << name;
}

TEST_F(SettingsTest, TheLastOfABurstOfFlushesIsOnDiskWhenTheStoreHasGone) {
  {
    Settings store(file);
    for (int deaths = 1; deaths <= 20; ++deaths) {
      store.setInt("deaths", deaths);
      store.flush();
    }
  }
  EXPECT_EQ(Settings(file).getInt("deaths"), 20);
}

TEST_F(SettingsTest, AValueOfAnotherKindGivesTheFallback) {
  Settings store;
  for (const char* text : {"", "12 monkeys", "99999999999", "yes"}) {
    store.setString("key", text);
    EXPECT_EQ(store.getInt("key", 7), 7) << text;
    EXPECT_TRUE(store.getBool("key", true)) << text;
    EXPECT_FALSE(store.getBool("key", false)) << text;
  }
}

TEST_F(SettingsTest, EveryDamagedFileIsKeptAndTheStoreStartsEmpty) {
  save("stage", 5);
  const std::string whole = contentsOf(file);
  const std::multiset<std::string> damaged{"", whole.substr(0, whole.rfind("</")), std::string(64, '\0'),
                                           "<plist/>", "<settings><entry key='stage'/></settings>"};
  for (const std::string& contents : damaged) {
    folder.write("settings.xml", contents);
    EXPECT_EQ(Settings(file).getInt("stage", -1), -1) << contents;
    save("stage", 1);
  }

  std::multiset<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path() != file) kept.insert(contentsOf(entry.path()));
  }
  EXPECT_EQ(kept, damaged);
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenLosesNothingUntilTheEnd) {
  const std::filesystem::path obstacle = folder.write("obstacle", "a file where the folder should be");
  Settings store(obstacle / "settings.xml");
  store.setInt("stage", 5);
  EXPECT_FALSE(saved(store));
  EXPECT_EQ(store.getInt("stage"), 5);

  std::filesystem::remove(obstacle);
  EXPECT_TRUE(saved(store));
  EXPECT_EQ(Settings(obstacle / "settings.xml").getInt("stage"), 5);
}

TEST_F(SettingsTest, AKillOrAFullDiskInTheMiddleOfSavingLeavesTheOldContents) {
  save("stage", 5);
  for (const bool killed : {true, false}) {
    const pid_t child = ::fork();
    if (child == 0) {
      // The write that passes this limit raises SIGXFSZ; where that is ignored, it fails as on a full disk.
      const rlimit limit{1000, 1000};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, killed ? +[](int) { std::raise(SIGKILL); } : SIG_IGN);
      Settings store(file);
      store.setInt("stage", 6);
      store.setString("long", std::string(5000, 'x'));
      ::_exit(saved(store) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(status, killed ? SIGKILL : 0);
    EXPECT_EQ(Settings(file).getInt("stage"), 5);
  }
}

}  // namespace
}  // namespace engine
