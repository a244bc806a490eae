/*
 * Checks that the settings store brings values back after a reopening and never trades a good file
 * for a broken one. Most tests save through one store, disturb the file, its folder or the saving
 * itself, and then open a second store on the same path to see what reached the disk. Failures
 * inside a save come from replaced C library calls, which a shared pointer switches on; failures
 * of the whole process come from a forked child. A save writes a draft beside the file and renames
 * it over the file, so the tests also look at the names left in the folder.
 */
#include "engine/storage/Settings.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>

#include "support/TempFolder.h"
#include "support/WithoutPowerToReadAll.h"

namespace engine {
namespace {

/// One call of the C library that fails on the store's draft, as a full disk, a failing disk or a file system
/// that refuses would. This program replaces those calls with the ones below, which pass all others through.
struct Injected {
  std::string_view call;
  int error = 0;
};
// Null means that no call fails. Atomic, so that a save on another thread may read it while a test
// sets it. It points into a test's own table and must be null again before that table goes.
std::atomic<const Injected*> injected = nullptr;

// A draft is named after the file it will replace, with ".new" and a process number behind it.
bool isDraft(const std::filesystem::path& file) {
  return file.filename().string().find(".new") != std::string::npos;
}

// A descriptor carries no name, so Linux's /proc is asked for one. If that fails the path is empty
// and counts as no draft, so the call goes through.
bool isDraft(int descriptor) {
  std::error_code error;
  return isDraft(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error));
}

/// Whether the call fails; then errno says why.
template <class File>
bool fails(std::string_view call, const File& file) {
  // Read once, so that the test below and the errno come from the same failure even if the pointer
  // changes meanwhile.
  const Injected* failure = injected;
  if (!failure || failure->call != call || !isDraft(file)) return false;
  // Set after the draft check, whose own system calls may change errno.
  errno = failure->error;
  return true;
}

template <class Call>
Call* real(const char* name) {
  // RTLD_NEXT skips this program's definition and finds the C library's. A plain call by name
  // would come back to the replacement and recurse without end.
  return reinterpret_cast<Call*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace engine

// A null stream means all streams to the C library. It has no descriptor to look up, so it is
// passed on before `fileno` can see it.
extern "C" int fflush(FILE* stream) {
  static auto* const next = engine::real<int(FILE*)>("fflush");
  return stream && engine::fails("fflush", ::fileno(stream)) ? EOF : next(stream);
}

extern "C" int fsync(int descriptor) {
  static auto* const next = engine::real<int(int)>("fsync");
  return engine::fails("fsync", descriptor) ? -1 : next(descriptor);
}

// The source of the move is the draft, so that is the name to check. The noexcept matches the C
// library's declaration.
extern "C" int rename(const char* from, const char* to) noexcept {
  static auto* const next = engine::real<int(const char*, const char*)>("rename");
  return engine::fails("rename", std::filesystem::path(from)) ? -1 : next(from, to);
}

namespace engine {
namespace {

// `flush` gives no result of its own; `awaitFlush` tells whether the values were written.
bool saved(Settings& store) {
  store.flush();
  return store.awaitFlush();
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// `save` opens and closes a store of its own, like a short launch. Its assertion leaves the helper
// alone, so the calling test goes on after a failure.
struct SettingsTest : testing::Test {
  void save(std::string_view key, int value) const {
    Settings store(file);
    store.setInt(key, value);
    ASSERT_TRUE(saved(store));
  }

  // Must stay above `file`, whose initialiser uses it.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.xml";
};

TEST_F(SettingsTest, WhatIsFlushedOutlivesTheLaunch) {
  // Holds what XML must escape and what a parser might trim or normalise: outer spaces, a line
  // break, a tab and quotes. It serves as both key and value.
  const std::string awkward = " <a href=\"x\">&amp;\n\t中文 ";
  Settings store(folder / "new/folder/settings.xml");
  store.setBool("off", false);
  store.setInt("11sd3_1_2", -250);
  store.setString(awkward, awkward);
  store.setString("empty", "");
  ASSERT_TRUE(saved(store));
  // The first store is still open when the second one reads, so its destructor cannot have written
  // this value yet.
  store.setInt("unflushed", 1);

  const Settings next(folder / "new/folder/settings.xml");
  EXPECT_FALSE(next.getBool("off", true));
  EXPECT_EQ(next.getInt("11sd3_1_2"), -250);
  EXPECT_EQ(next.getString(awkward), awkward);
  // A stored empty string is a value and must not be taken for a missing one.
  EXPECT_EQ(next.getString("empty", "fallback"), "");
  EXPECT_EQ(next.getInt("unflushed", 7), 7);
}

TEST_F(SettingsTest, ALaunchClearsAwayTheDraftsOfDeadGamesOnly) {
  const std::string dead = "2000000000";  // Beyond any process number.
  // The parent is a running process other than this one, so its draft counts as in use. Files set
  // aside as damaged and the drafts of another store stay, even with a dead number.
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
    // Nobody waits for these flushes, so the destructor has to see the last one through before the
    // block ends.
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
  // A number must fill the whole text, so "12 monkeys" is not 12, and 99999999999 does not fit an
  // int. Asking for a bool with both fallbacks shows that the result is the fallback and not a
  // fixed answer.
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
  // In turn: an empty file, one cut off before its closing tag, zero bytes, another root element,
  // and an entry without a value.
  const std::multiset<std::string> damaged{"", whole.substr(0, whole.rfind("</")), std::string(64, '\0'),
                                           "<plist/>", "<settings><entry key='stage'/></settings>"};
  int count = 0;
  for (const std::string& contents : damaged) {
    folder.write("settings.xml", contents);
    const Settings store(file);
    EXPECT_EQ(store.getInt("stage", -1), -1) << contents;
    // The first copy has no number, then come ".damaged2", ".damaged3" and so on, so no earlier
    // copy is overwritten.
    const std::string aside = file.string() + ".damaged" + (++count > 1 ? std::to_string(count) : "");
    EXPECT_EQ(store.problem(), file.string() + " is damaged: it is kept as " + aside +
                                   ", and play starts again from the beginning");
    // The launch after the damage must be able to save as usual.
    save("stage", 1);
  }

  std::multiset<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path() != file) kept.insert(contentsOf(entry.path()));
  }
  // Multisets compare contents whatever the names, so a lost, doubled or altered copy would show.
  EXPECT_EQ(kept, damaged);
}

TEST_F(SettingsTest, WhatCannotBeReadIsLeftAsItIsAndTheLaunchSavesNothing) {
  namespace fs = std::filesystem;
  const std::map<std::string, std::function<void()>> makers{
      {"a file without permissions",
       [&] {
         save("stage", 5);
         fs::permissions(file, fs::perms::none);
       }},
      {"a folder",
       [&] {
         fs::create_directory(file);
         folder.write("settings.xml/inside", "kept");
       }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }}};
  for (const auto& [what, make] : makers) {
    SCOPED_TRACE(what);
    fs::remove_all(file);
    make();
    const fs::file_status before = fs::symlink_status(file);
    // Reading is limited to regular files, since a pipe would block the test itself.
    const std::string contents = is_regular_file(before) ? contentsOf(file) : "";
    const std::set<std::string> names = namesIn(folder.path());
    {
      // Root reads files whatever their permissions, which would defeat the first case; the
      // assertion below makes sure that the guard works.
      const WithoutPowerToReadAll guard;
      if (is_regular_file(before)) {
        ASSERT_LT(::open(file.c_str(), O_RDONLY), 0) << "root can still read it";
      }
      Settings store(file);
      // A position of 0 means that the text starts with this; the system's reason follows.
      EXPECT_EQ(store.problem().find("cannot read " + file.string() + ": "), 0) << store.problem();
      EXPECT_EQ(store.problem().find('\n'), std::string::npos);
      store.setInt("stage", 6);
      EXPECT_FALSE(saved(store));
      EXPECT_EQ(store.getInt("stage"), 6);
    }
    // Neither a draft nor a copy set aside may have appeared.
    EXPECT_EQ(namesIn(folder.path()), names);
    EXPECT_EQ(fs::symlink_status(file).type(), before.type());
    EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions());
    if (is_regular_file(before)) {
      EXPECT_EQ(contentsOf(file), contents);
    }
  }
  // The map runs in the order of its keys, so "a pipe" came last and is still in place. A new case
  // that sorts after it would change what this line meets.
  EXPECT_EQ(Settings(file).problem(), "cannot read " + file.string() +
                                          ": it is not a file; "
                                          "this launch plays on defaults and saves nothing");
  EXPECT_TRUE(Settings(folder / "missing.xml").problem().empty());
}

TEST_F(SettingsTest, AStoreThatIsALinkIsSavedThroughIt) {
  namespace fs = std::filesystem;
  fs::create_directories(folder / "real");
  const fs::path target = folder / "real/settings.xml";
  // A chain of two links: the file leads to link.xml, which leads to the real file. A rename onto
  // either link would replace the link and leave the target old.
  fs::create_symlink(folder / "real/link.xml", file);
  fs::create_symlink("settings.xml", folder / "real/link.xml");  // Relative to its own folder.

  save("stage", 5);
  save("stage", 6);
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(Settings(target).getInt("stage"), 5 + 1);
  // The draft, too, must be gone from both folders.
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>({"real", "settings.xml"}));
  EXPECT_EQ(namesIn(folder / "real"), std::set<std::string>({"link.xml", "settings.xml"}));

  folder.write("real/settings.xml", "<sett");
  save("stage", 7);
  EXPECT_TRUE(fs::is_symlink(file));
  // The damaged copy lands beside the real file, not beside the link.
  EXPECT_EQ(contentsOf(folder / "real/settings.xml.damaged"), "<sett");
  EXPECT_EQ(Settings(target).getInt("stage"), 7);
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenLosesNothingUntilTheEnd) {
  const std::filesystem::path obstacle = folder.write("obstacle", "a file where the folder should be");
  Settings store(obstacle / "settings.xml");
  store.setInt("stage", 5);
  EXPECT_FALSE(saved(store));
  EXPECT_EQ(store.getInt("stage"), 5);

  std::filesystem::remove(obstacle);
  // Nothing was set since the failure, so the store must still count its values as unsaved.
  EXPECT_TRUE(saved(store));
  EXPECT_EQ(Settings(obstacle / "settings.xml").getInt("stage"), 5);
}

TEST_F(SettingsTest, AFolderThatHasBecomeReadOnlySaysSoOnceAndEverySaveTriesAgain) {
  save("stage", 5);
  std::vector<std::string> complaints;
  Settings store(file, [&](const std::string& why) { complaints.push_back(why); });
  // Without write permission on the folder no draft can be created in it, although the file itself
  // stays readable.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  {
    const WithoutPowerToReadAll guard;
    for (const int stage : {6, 7}) {
      store.setInt("stage", stage);
      EXPECT_FALSE(saved(store));
    }
  }
  // Two saves failed, yet there is one complaint.
  EXPECT_EQ(complaints,
            std::vector<std::string>{"cannot write " + file.string() +
                                     ": Permission denied; play goes on, and each save tries again"});
  EXPECT_EQ(Settings(file).getInt("stage"), 5);
  EXPECT_EQ(store.getInt("stage"), 7);

  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_TRUE(saved(store));
  EXPECT_EQ(Settings(file).getInt("stage"), 7);
  EXPECT_EQ(complaints.size(), 1);
}

TEST_F(SettingsTest, ASaveThatFailsSaysSoLeavesTheOldFileWholeAndTheNextTriesAgain) {
  // One failure for each step that a draft passes: emptying the buffer, forcing it to disk, and
  // taking the file's place.
  const Injected failures[] = {{"fflush", ENOSPC}, {"fsync", EIO}, {"rename", EPERM}};
  for (const Injected& failure : failures) {
    SCOPED_TRACE(failure.call);
    save("stage", 5);
    const std::string old = contentsOf(file);
    std::vector<std::string> complaints;
    Settings store(file, [&](const std::string& why) { complaints.push_back(why); });
    store.setInt("stage", 6);
    // Switched on after the good save and the opening of the store, so that it meets the save of 6
    // alone.
    injected = &failure;
    EXPECT_FALSE(saved(store));
    injected = nullptr;
    EXPECT_EQ(complaints,
              std::vector<std::string>{"cannot write " + file.string() + ": " + std::strerror(failure.error) +
                                       "; play goes on, and each save tries again"});
    EXPECT_EQ(contentsOf(file), old);
    // The failed draft is removed, not left for a later launch to clear.
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"settings.xml"});

    EXPECT_TRUE(saved(store));
    EXPECT_EQ(Settings(file).getInt("stage"), 6);
  }
}

TEST_F(SettingsTest, AKillOrAFullDiskInTheMiddleOfSavingLeavesTheOldContents) {
  save("stage", 5);
  for (const bool killed : {true, false}) {
    const pid_t child = ::fork();
    if (child == 0) {
      // The write that passes this limit raises SIGXFSZ; where that is ignored, it fails as on a full disk.
      const rlimit limit{1000, 1000};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      // In the first round the handler kills the child in mid-write, so no cleanup can run. In the
      // second the signal is ignored and the write returns an error.
      std::signal(SIGXFSZ, killed ? +[](int) { std::raise(SIGKILL); } : SIG_IGN);
      Settings store(file);
      store.setInt("stage", 6);
      // 5000 characters pass the limit of 1000 bytes, so the write is cut off partway. The child
      // then leaves by `_exit`, which skips the test program's exit handlers.
      store.setString("long", std::string(5000, 'x'));
      ::_exit(saved(store) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The raw status of a process ended by a signal holds the signal's number. In the second
    // round, 0 is the child's word that the save reported failure.
    EXPECT_EQ(status, killed ? SIGKILL : 0);
    EXPECT_EQ(Settings(file).getInt("stage"), 5);
  }
}

}  // namespace
}  // namespace engine
