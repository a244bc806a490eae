/*
 * Kills the real game halfway through a save and checks that the old settings survive and serve
 * the next launch. The fixture writes a settings file into a temporary folder; each child process
 * then limits its own file size and becomes the game, which finds that file through its
 * environment. The second launch has no limit, so it gets to save before it is killed in turn.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "desktop/Process.h"
#include "engine/storage/Settings.h"
#include "game/services/SettingsKeys.h"
#include "support/TempFolder.h"

namespace desktop {
namespace {

using namespace engine;
namespace keys = game::keys;

/// The real program saves when it reaches the title, to count the launch.
class KillTest : public testing::Test {
 protected:
  KillTest() {
    Settings veteran(file);
    veteran.setBool(keys::kTitleWasReached, true);
    veteran.setInt(keys::kUnlockedChapter, 3);
    veteran.setInt(keys::kLaunchCount, 7);
    veteran.flush();
  }

  /// The system kills the game at the moment that a file grows beyond `fatalSize`.
  std::function<void()> game(rlim_t fatalSize) const {
    return [this, fatalSize] {
      const rlimit noCore{0, 0}, fileSize{fatalSize, fatalSize};
      ::setrlimit(RLIMIT_CORE, &noCore);
      ::setrlimit(RLIMIT_FSIZE, &fileSize);
      // An ignored signal stays ignored across an exec, and the write would then merely fail
      // instead of killing the game.
      std::signal(SIGXFSZ, SIG_DFL);
      execute({"env", kNoLeakCheck, "XDG_DATA_HOME=" + folder.path().string(), "SDL_VIDEODRIVER=offscreen",
               "SDL_AUDIODRIVER=dummy", "MESA_SHADER_CACHE_DISABLE=true", TUMBLEWICK_PROGRAM,
               "--size=640x480"});
    };
  }

  bool hasSettingsFileOf(std::uintmax_t size) const {
    // Looks at each file in the folder, since the half-written one need not bear the name of the
    // settings file.
    return std::ranges::any_of(std::filesystem::directory_iterator(file.parent_path()),
                               [size](const auto& entry) { return entry.file_size() == size; });
  }

  TempFolder folder;
  const std::filesystem::path file = folder / "tumblewick/settings.xml";
};

TEST_F(KillTest, AGameThatIsKilledWhileItSavesLosesNothing) {
  const std::string before = contentsOf(file);

  ASSERT_EQ(Process(game(before.size() / 2)).exitCode(), 128 + SIGXFSZ);
  ASSERT_TRUE(hasSettingsFileOf(before.size() / 2)) << "it was killed, but not in the middle of saving";
  EXPECT_EQ(contentsOf(file), before);

  Process nextLaunch(game(RLIM_INFINITY));
  ASSERT_TRUE(eventually([&] { return contentsOf(file) != before; }));
  ::kill(nextLaunch.id(), SIGKILL);
  EXPECT_EQ(nextLaunch.exitCode(), 128 + SIGKILL);
  // The 7 of the fixture and this launch; the killed one was never counted.
  EXPECT_EQ(Settings(file).getInt(keys::kLaunchCount), 8);
  EXPECT_EQ(Settings(file).getInt(keys::kUnlockedChapter), 3);
}

}  // namespace
}  // namespace desktop
