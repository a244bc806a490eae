/*
 * Checks what is settled before the first picture: the command line, the language and settings
 * path taken from the environment, and the messages of a start that fails. The first tests call
 * the functions directly, under an environment that they replace. The last ones run the real
 * program in a child whose error output goes to a file, and compare that whole file, so one
 * unexpected line is enough to fail them.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "desktop/Process.h"
#include "host/desktop/Environment.h"
#include "host/desktop/Options.h"
#include "host/desktop/StartError.h"
#include "support/TempFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Words = std::vector<std::string_view>;

TEST(OptionsTest, ReadsSizeAndFullscreen) {
  const Options plain = Options::parse({});
  EXPECT_EQ(std::tuple(plain.width, plain.height, plain.fullscreen), std::tuple(1280, 768, false));
  const Options both = Options::parse(Words{"--size", "640x480", "--fullscreen"});
  EXPECT_EQ(std::tuple(both.width, both.height, both.fullscreen), std::tuple(640, 480, true));
  EXPECT_EQ(Options::parse(Words{"--size=900x500"}).height, 500);
}

TEST(OptionsTest, RefusesWhatIsNoSize) {
  // In turn: nothing, a side missing in three ways, a zero, a negative number, a third side, and a
  // width that does not fit in 32 bits.
  for (const char* size : {"", "800", "800x", "x480", "0x480", "-800x480", "800x480x2", "99999999999x480"}) {
    EXPECT_THROW(Options::parse(Words{"--size", size}), StartError) << size;
  }
  EXPECT_THROW(Options::parse(Words{"--size"}), StartError);
}

/// Replaces the whole environment while it lives.
class WithEnvironment {
 public:
  explicit WithEnvironment(std::vector<const char*> settings) : settings_(std::move(settings)) {
    // The list that `environ` points to must end with a null pointer. From here on the vector may
    // not grow, as that could move the list.
    settings_.push_back(nullptr);
    environ = const_cast<char**>(settings_.data());
  }
  ~WithEnvironment() { environ = saved_; }

 private:
  // Set before the constructor's body runs, and so before `environ` is replaced.
  char** saved_ = environ;
  std::vector<const char*> settings_;
};

TEST(EnvironmentTest, TheLanguageComesFromTheLocale) {
  // LC_ALL goes before LANG unless it is empty, and the first entry of LANGUAGE goes before both.
  // If that entry is empty, as in ":zh_TW", the rest of the list is not searched and LANG decides.
  const std::pair<std::vector<const char*>, Locale> cases[] = {
      {{}, Locale::English},
      {{"LANG=de_DE.UTF-8"}, Locale::Other},
      {{"LANG=zh_CN.UTF-8"}, Locale::SimplifiedChinese},
      {{"LANG=zh_HK.UTF-8", "LC_ALL="}, Locale::TraditionalChinese},
      {{"LANG=zh_CN.UTF-8", "LC_ALL=en_GB"}, Locale::English},
      {{"LANG=en_US.UTF-8", "LANGUAGE=zh_TW:en"}, Locale::TraditionalChinese},
      {{"LANGUAGE=:zh_TW", "LANG=de_DE"}, Locale::Other},
      // With no locale set up, as on a bare machine.
      {{"LANGUAGE=zh_TW"}, Locale::TraditionalChinese},
      {{"LANG=C", "LANGUAGE=zh_CN"}, Locale::SimplifiedChinese},
      {{"LC_ALL=POSIX", "LANGUAGE=zh_TW"}, Locale::TraditionalChinese},
      {{"LANG=C.UTF-8", "LANGUAGE=en"}, Locale::English}};
  for (const auto& [settings, locale] : cases) {
    const WithEnvironment environment(settings);
    EXPECT_EQ(userLocale(), locale) << testing::PrintToString(settings);
  }
}

TEST(EnvironmentTest, SettingsLiveInTheUsersDataFolder) {
  // A relative XDG_DATA_HOME is passed over for the folder under HOME. With neither variable there
  // is no path at all.
  const std::pair<std::vector<const char*>, fs::path> cases[] = {
      {{"HOME=/home/ann", "XDG_DATA_HOME=/data"}, "/data/tumblewick/settings.xml"},
      {{"HOME=/home/ann", "XDG_DATA_HOME=relative"}, "/home/ann/.local/share/tumblewick/settings.xml"},
      {{}, ""}};
  for (const auto& [settings, file] : cases) {
    const WithEnvironment environment(settings);
    EXPECT_EQ(settingsFile(), file);
  }
}

TEST(StartTest, WhatStopsTheStartIsSaidInOneLine) {
  const engine::TempFolder folder;
  const std::string game = TUMBLEWICK_PROGRAM;
  // The program looks for its assets beside itself, so a copy in another folder finds none.
  const std::string stray = folder / "tumblewick";
  fs::copy_file(game, stray);
  // What an asset build that was stopped at once leaves.
  const std::string unbuilt = folder / "unbuilt/tumblewick";
  fs::create_directories(folder / "unbuilt/assets/2x");
  folder.write("unbuilt/assets/.lock", "");
  fs::copy_file(game, unbuilt);
  // A build that has lost one file.
  const std::string partial = folder / "partial/tumblewick";
  fs::create_directories(folder / "partial/assets");
  // One asset is enough for the folder to count as built, so the complaint names the missing file
  // instead of the whole folder.
  folder.write("partial/assets/i18n_zh_cn.plist", "");
  fs::copy_file(game, partial);
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{game, "--cheat"}, "unknown option '--cheat'"},
      {{game}, "no display"},
      {{"DISPLAY=:64000", game}, "no display"},
      {{stray}, "no assets in " + (folder / "assets").string() + ";"},
      {{unbuilt}, "no assets in " + (folder / "unbuilt/assets").string() + ";"},
      {{partial}, "i18n_en.plist is missing from " + (folder / "partial/assets").string() + ";"}};
  for (auto [command, complaint] : cases) {
    // Clears DISPLAY and the rest of the tester's environment. The case's words follow, so `env`
    // takes a leading "DISPLAY=:64000" as a setting and what comes next as the program.
    command.insert(command.begin(), {"env", "--ignore-environment", kNoLeakCheck});
    Process process([&, command = command] {
      // If the file cannot be opened the body just returns, and the child's exit code of 0 fails
      // the test.
      if (std::freopen((folder / "stderr").c_str(), "w", stderr)) execute(command);
    });
    EXPECT_EQ(process.exitCode(), 1) << complaint;
    // The expression must match the whole file, so a second line fails it. The complaint is part
    // of the expression: a dot in a path matches itself too, but other special characters would
    // need escaping.
    EXPECT_THAT(engine::contentsOf(folder / "stderr"),
                testing::MatchesRegex("tumblewick: " + complaint + "[^\n]*\n"));
  }
}

TEST(StartTest, WhileTheSoundDeviceOpensTheGameIsHeardAndAMissingCardIsNot) {
  const engine::TempFolder folder;
  // A folder where the settings file should be makes the game complain. That line is the sign that
  // the start has come this far.
  fs::create_directories(folder / "tumblewick/settings.xml");
  Process game([&] {
    if (!std::freopen((folder / "stderr").c_str(), "w", stderr)) return;
    execute({"env", "XDG_DATA_HOME=" + folder.path().string(), "SDL_VIDEODRIVER=offscreen",
             "SDL_AUDIODRIVER=alsa", "AUDIODEV=no such card", TUMBLEWICK_PROGRAM});
  });
  ASSERT_TRUE(eventually([&] { return engine::contentsOf(folder / "stderr").ends_with('\n'); }));
  std::this_thread::sleep_for(1s);  // Long enough for ALSA to give up.
  // A 0 means that the game quit in order when asked, and was not ended by the signal.
  EXPECT_EQ(game.terminate(), 0);
  // The settings are the only thing it complains of; the sound card that does not exist adds no
  // line.
  EXPECT_THAT(engine::contentsOf(folder / "stderr"),
              testing::MatchesRegex("tumblewick: [^\n]*settings.xml[^\n]*saves nothing\n"));
}

}  // namespace
}  // namespace desktop
