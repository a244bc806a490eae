// The real window on a virtual X server, worked by xdotool and watched through the server's frame buffer.

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <sstream>

#include "desktop/Process.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Settings.h"
#include "game/services/SettingsKeys.h"
#include "host/desktop/DesktopShell.h"
#include "host/desktop/Options.h"
#include "host/desktop/Play.h"
#include "host/desktop/Window.h"
#include "support/Printers.h"
#include "support/TempFolder.h"
#include "support/WithoutPowerToReadAll.h"

namespace desktop {
namespace {

using namespace engine;

/// White, with a blue square that goes to each touch. It is red while Right is held, and green once a frame
/// has seen Space held. Back ends it.
class Board final : public Scene {
 public:
  Board() {
    addChild(paper_);
    addChild(square_);
    setUpdating(true);
    listenForTouches({.began = [this](const Touch& touch) { return follow(touch), true; },
                      .moved = [this](const Touch& touch) { follow(touch); }});
    listenForKeys(
        {.pressed = [this](Key key) { press(key); }, .released = [this](Key key) { held_.erase(key); }});
  }

  void update(float) override {
    // The change stays after Space is let go, so a press far shorter than the test's polling can
    // still be seen.
    if (held_.contains(Key::Space)) rest_ = kGreen;
    paper_->setColor(held_.contains(Key::Right) ? kRed : rest_);
  }

 private:
  // Centres the square: for a touch at (100, 100) its corner goes to (95, 95).
  void follow(const Touch& touch) { square_->setPosition(touch.location - square_->size().middle()); }
  void press(Key key) {
    held_.insert(key);
    if (key == Key::Back) director().end();
  }

  Ref<Node> paper_ = ColorLayer::create(kWhite);
  // Until the first touch it lies in the scene's bottom-left corner, where the tests can find it.
  Ref<Node> square_ = ColorLayer::create(kBlue, {10, 10});
  Color rest_ = kWhite;
  std::set<Key> held_;
};

class BoardApplication final : public Application {
 public:
  SurfaceFormat surfaceFormat() const override { return {8, 8, 8, 8, 24, 8}; }
  const char* title() const override { return "Board"; }
  bool launch() override {
    director().setDesignSize({800, 480});
    director().replaceScene(make<Board>());
    // Left without a flush on purpose: the value can reach the file only if quitting saves it.
    settings().setBool("never flushed", true);
    return true;
  }
  void enterBackground() override { tell("background"); }
  void enterForeground() override { tell("foreground"); }

 private:
  // The test is another process and learns the state from the settings file, so each change is
  // flushed at once.
  static void tell(std::string_view state) {
    settings().setString("state", state);
    settings().flush();
  }
};

class WindowTest : public testing::Test {
 protected:
  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 600;

  void SetUp() override {
    // Xvfb writes its display number and a line end once it is ready, so the line end shows that
    // the number is complete. A server that has died ends the wait early.
    ASSERT_TRUE(
        eventually([this] { return contentsOf(folder / "display").ends_with('\n') || server_.hasEnded(); }));
    ASSERT_FALSE(server_.hasEnded()) << "Xvfb did not start";
  }

  /// For the body of a `Process`.
  void joinDesktop() const {
    ::setenv("DISPLAY", fmt::format(":{}", std::stoi(contentsOf(folder / "display"))).c_str(), true);
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), true);
    ::setenv("SDL_AUDIODRIVER", "dummy", true);
    ::unsetenv("SDL_VIDEODRIVER");
  }

  void xdotool(const std::string& words) const {
    // The words are split at white space and no shell reads them, so quotes do not work and no
    // argument can contain a space.
    std::istringstream stream("xdotool " + words);
    Process tool([&] {
      joinDesktop();
      execute({std::istream_iterator<std::string>(stream), {}});
    });
    // Within a helper this leaves only the helper: the failure is recorded, but the test goes on.
    ASSERT_EQ(tool.exitCode(), 0) << words;
  }

  /// What a program on the desktop prints, whether or not it succeeds.
  std::string ask(const std::string& words) const {
    // The words are split as in `xdotool`. Each call overwrites the same answer file, so only one
    // question can be asked at a time.
    std::istringstream stream(words);
    const std::filesystem::path answer = folder / "answer";
    Process tool([&] {
      joinDesktop();
      if (std::freopen(answer.c_str(), "w", stdout))
        execute({std::istream_iterator<std::string>(stream), {}});
    });
    // Waits until the program has written everything. The code is ignored, as a search that finds
    // no window yet is no error here; the answer is then empty.
    tool.exitCode();
    return contentsOf(answer);
  }

  /// From the screen's top-left corner. The buffer is an XWD file, which ends with the pixels.
  Color pixel(int x, int y) const {
    std::ifstream file(folder / "Xvfb_screen0", std::ios::binary);
    // Counted back from the end, at 4 bytes a pixel, so the length of the header does not matter.
    // The first pixel is 4 * 1000 * 600 = 2400000 bytes before the end, and the last one, (999,
    // 599), 4 bytes.
    file.seekg(4 * (y * kWidth + x - kWidth * kHeight), std::ios::end);
    const auto next = [&] { return static_cast<std::uint8_t>(file.get()); };
    // The bytes lie in the order blue, green, red. The variables of one declaration are
    // initialised from left to right, so the three reads happen in that order.
    const std::uint8_t blue = next(), green = next(), red = next();
    return {red, green, blue};
  }

  std::size_t coloursInColumn(int x) const {
    std::set<std::string> colours;
    // The printed form of a colour is kept, because a set needs something that it can sort.
    for (int y = 0; y < kHeight; ++y) colours.insert(testing::PrintToString(pixel(x, y)));
    return colours.size();
  }

  // Polls, since the picture follows an input only some frames later. The message of a failure
  // reads the pixel once more.
  testing::AssertionResult turns(Color color, int x, int y) const {
    if (eventually([&] { return pixel(x, y) == color; })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it stays " << testing::PrintToString(pixel(x, y));
  }

  std::function<void()> board(Options options = {.width = kWidth, .height = kHeight}) const {
    return [this, options] {
      // Comes first, because SDL takes the display from the environment when its video starts.
      joinDesktop();
      DesktopShell shell;
      BoardApplication application;
      play(application, shell, options);
    };
  }

  // Opens the file anew each time, so a test that polls this sees what the game has written in the
  // meantime.
  Settings saved() const { return Settings(folder / "tumblewick/settings.xml"); }

  // Declared before the server, which writes into it: members are destroyed in reverse order, so
  // the server is stopped before the folder goes.
  TempFolder folder;

 private:
  Process server_{[this] {
    // The descriptor stays open across the fork and the exec, and Xvfb is told its number. With
    // -displayfd the server picks a free display itself, so it does not collide with one that is
    // already running.
    const int display = ::creat((folder / "display").c_str(), 0600);
    execute({"Xvfb", "-displayfd", std::to_string(display), "-fbdir", folder.path(), "-noreset", "-nolisten",
             "tcp", "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight)});
  }};
};

TEST_F(WindowTest, ShowsASceneThatFollowsTheMouseAndTheKeys) {
  Process game(board());
  ASSERT_TRUE(turns(kBlue, 5, kHeight - 5));

  xdotool("mousemove 300 100 click 1");
  ASSERT_TRUE(turns(kBlue, 300, 100));
  // The last move is made with the button up. The square must stay at (700, 500), where the drag
  // ended.
  xdotool("mousedown 1 mousemove 700 500 mouseup 1 mousemove 100 100");
  ASSERT_TRUE(turns(kBlue, 700, 500));

  xdotool("keydown Right");
  ASSERT_TRUE(turns(kRed, 50, 50));
  // Without a delay the press may begin and end within one frame, and the board must still see it.
  xdotool("keyup Right key --delay 0 space");
  ASSERT_TRUE(turns(kGreen, 50, 50));

  xdotool("key Escape");
  EXPECT_EQ(game.exitCode(), 0);
  EXPECT_TRUE(saved().getBool("never flushed"));
}

TEST_F(WindowTest, AResizedWindowScalesBetweenBars) {
  Process game(board());
  ASSERT_TRUE(turns(kWhite, 50, 50));
  // The scene of 800x480 is scaled by 300 / 480 = 0.625 to a width of 500, which leaves 250 for
  // each bar. The two pixels checked next lie 5 to either side of the left bar's edge.
  xdotool("search --name ^Board$ windowsize 1000 300");
  ASSERT_TRUE(turns(kBlack, 245, 150));
  ASSERT_TRUE(turns(kWhite, 255, 150));
  // Turns blue at the same pixel only if touches are converted with the same scale and bars as the
  // picture.
  xdotool("mousemove 300 200 click 1");
  EXPECT_TRUE(turns(kBlue, 300, 200));
  EXPECT_EQ(game.terminate(), 0);
}

TEST_F(WindowTest, MinimisingIsGoingToTheBackgroundAndLetsGoOfTheKeys) {
  Process game(board());
  ASSERT_TRUE(turns(kWhite, 50, 50));
  xdotool("keydown Right");
  ASSERT_TRUE(turns(kRed, 50, 50));
  xdotool("search --name ^Board$ windowunmap");
  ASSERT_TRUE(eventually([this] { return saved().getString("state") == "background"; }));
  // Right is let go while the window is hidden, so the game does not hear of it. The paper can
  // turn white again only if the game dropped its held keys by itself.
  xdotool("keyup Right search --name ^Board$ windowmap");
  ASSERT_TRUE(eventually([this] { return saved().getString("state") == "foreground"; }));
  EXPECT_TRUE(turns(kWhite, 50, 50));
}

TEST_F(WindowTest, AWindowLargerThanTheScreenIsFittedToIt) {
  // The screen is 1000x600. The square is limited by the height; the wide window is scaled by 1000
  // / 4000, which makes 1000 / 4 = 250 of its height.
  const std::pair<Options, std::string> cases[] = {{{.width = 16384, .height = 16384}, "600x600"},
                                                   {{.width = 4000, .height = 1000}, "1000x250"}};
  for (const auto& [options, size] : cases) {
    Process game(board(options));
    std::string geometry;
    ASSERT_TRUE(eventually([&] {
      geometry = ask("xdotool search --name ^Board$ getwindowgeometry");
      // Stops as well when the game has died, which would otherwise use up the whole wait.
      return !geometry.empty() || game.hasEnded();
    }));
    EXPECT_THAT(geometry, testing::HasSubstr("Geometry: " + size + "\n")) << size;
    EXPECT_EQ(game.terminate(), 0);
  }
}

TEST_F(WindowTest, ALargeIconIsShrunkAndADamagedOneIsLeftOut) {
  const auto paint = [this](const char* name, int width, int height) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0xff3366cc);
    IMG_SavePNG(picture, (folder / name).c_str());
    SDL_FreeSurface(picture);
  };
  paint("huge.png", 2048, 2048);
  paint("wide.png", 4096, 1024);
  paint("small.png", 64, 32);
  const std::string huge = contentsOf(folder / "huge.png");
  // Begins as a proper picture, but its data stops halfway.
  folder.write("cut.png", huge.substr(0, huge.size() / 2));
  // A PNG's signature takes 8 bytes and its header chunk 25, so this one still promises a picture
  // of 2048x2048 and then goes on with rubbish.
  folder.write("noise.png", huge.substr(0, 33) + std::string(5000, '\x55'));

  // The property is printed in decimal, so the colour is looked for as 4281558732.
  const std::string colour = std::to_string(0xff3366cc);
  // The longer side is brought down to 256 and the shape is kept: 4096x1024 is divided by 16. A
  // picture that is already smaller keeps its size.
  const std::pair<const char*, std::string> iconByPicture[] = {
      {"huge.png", "_NET_WM_ICON = 256, 256, " + colour},
      {"wide.png", "_NET_WM_ICON = 256, 64, " + colour},
      {"small.png", "_NET_WM_ICON = 64, 32, " + colour},
      {"cut.png", "_NET_WM_ICON:  not found."},
      {"noise.png", "_NET_WM_ICON:  not found."}};
  for (const auto& [picture, icon] : iconByPicture) {
    Process window([this, picture = folder / picture] {
      joinDesktop();
      Window window("Icon", {8, 8, 8, 8, 24, 8}, {.width = 200, .height = 100});
      window.setIcon(picture);
      // The server takes a client's requests in order, so a window with the new title has its icon.
      SDL_SetWindowTitle(SDL_GL_GetCurrentWindow(), "With its icon");
      // SDL turns the SIGTERM of `terminate` into a quit event. That ends the loop, and the child
      // exits with 0.
      for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
      }
    });
    std::string id;
    ASSERT_TRUE(eventually([&] {
      id = ask("xdotool search --name ^With.its.icon$");
      // The dots stand for the spaces of the title, which would split the argument.
      return !id.empty() || window.hasEnded();
    }));
    ASSERT_FALSE(id.empty()) << "the window with " << picture << " has gone";
    // The property holds the width, the height and then the pixels; the length limit cuts the
    // output after the first pixel.
    EXPECT_EQ(ask("xprop -notype -len 20 -f _NET_WM_ICON 32c _NET_WM_ICON -id " + id), icon + "\n")
        << picture;
    EXPECT_EQ(window.terminate(), 0) << picture;
  }
}

TEST_F(WindowTest, SettingsThatCannotBeReadAreLeftAloneAndTheReasonIsGiven) {
  const std::filesystem::path file = folder / "tumblewick/settings.xml";
  std::filesystem::create_directories(file);
  Process game([this] {
    // The first call makes the body and the second runs it, in this child, with the error output
    // already redirected.
    if (std::freopen((folder / "stderr").c_str(), "w", stderr)) board()();
  });
  ASSERT_TRUE(turns(kWhite, 50, 50));
  // Read once and without polling: the complaint has to be out before the paper is on the screen.
  EXPECT_THAT(contentsOf(folder / "stderr"),
              testing::HasSubstr("tumblewick: cannot read " + file.string() +
                                 ": it is not a file; this launch plays on defaults and saves nothing\n"));
  EXPECT_EQ(game.terminate(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(WindowTest, SettingsThatCannotBeWrittenAreKeptAndTheReasonIsGiven) {
  Settings veteran = saved();
  veteran.setString("state", "old");
  veteran.flush();
  // The old file must be complete before its folder is closed to writing.
  ASSERT_TRUE(veteran.awaitFlush());
  const std::filesystem::path file = folder / "tumblewick/settings.xml";
  // Without this permission no file can be created or replaced in the folder, while the one in it
  // can still be read.
  std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  Process game([this] {
    if (!std::freopen((folder / "stderr").c_str(), "w", stderr)) return;
    const WithoutPowerToReadAll guard;
    board()();
  });
  ASSERT_TRUE(turns(kWhite, 50, 50));
  // Going to the background flushes the settings, which is the save that has to fail.
  xdotool("search --name ^Board$ windowunmap");
  const auto hasTold = [&] {
    const std::string told = contentsOf(folder / "stderr");
    // Waits for the line end too, so that a message is not read while half of it is written.
    return (told.find("cannot write") != std::string::npos && told.ends_with('\n')) || game.hasEnded();
  };
  EXPECT_TRUE(eventually(hasTold));
  EXPECT_THAT(contentsOf(folder / "stderr"),
              testing::HasSubstr("tumblewick: cannot write " + file.string() +
                                 ": Permission denied; play goes on, and each save tries again\n"));
  EXPECT_EQ(game.terminate(), 0);
  EXPECT_EQ(saved().getString("state"), "old");
}

TEST_F(WindowTest, TheGameItselfShowsUpTakesAClickAndSaves) {
  Settings veteran = saved();
  veteran.setBool(game::keys::kTitleWasReached, true);
  veteran.flush();
  ASSERT_TRUE(veteran.awaitFlush());
  Process game([this] {
    joinDesktop();
    execute({TUMBLEWICK_PROGRAM, "--size", fmt::format("{}x{}", kWidth, kHeight)});
  });

  // A blank or single-coloured window has few colours in its middle column; more than 10 mean that
  // a picture is there.
  ASSERT_TRUE(eventually([&] { return coloursInColumn(kWidth / 2) > 10 || game.hasEnded(); }));
  EXPECT_TRUE(eventually([&] {
    // Clicked again on each poll, because an early click may come before the title listens. Only
    // the presence of the setting counts, not its value, which further clicks may change.
    xdotool("mousemove 55 550 click 1");  // The title's speaker.
    return !saved().getString(game::keys::kSoundOn).empty() || game.hasEnded();
  }));
  // The waits above also end when the game dies, so this tells the two apart.
  EXPECT_FALSE(game.hasEnded());
  EXPECT_EQ(game.terminate(), 0);
}

}  // namespace
}  // namespace desktop
