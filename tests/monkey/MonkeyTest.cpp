// The monkey plays every scene in rounds. Each round has a seed of its own, which picks the device, the saved
// game, and the point of the scene's walkthrough at which the monkey takes over.
//
// TUMBLEWICK_MONKEY=frames[,seed] sets the monkey's frames for each scene, and the first round's seed. So
// TUMBLEWICK_MONKEY=1,57 plays round 57 alone.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/frontend/DifficultySelectScene.h"
#include "game/overlays/DPadLayer.h"
#include "game/overlays/RestartLayer.h"
#include "game/overlays/WinLayer.h"
#include "game/services/LocalizeManager.h"
#include "monkey/Monkey.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Prologue.h"

namespace game {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;

struct Playground {
  std::string name;
  std::function<void()> open;
  std::function<void(StagePilot&)> walkthrough;
};

void PrintTo(const Playground& playground, std::ostream* out) {
  *out << playground.name;
}

std::function<void(StagePilot&)> watchFor(float seconds) {
  return [seconds](StagePilot& pilot) { pilot.seconds(seconds); };
}

void chooseEasy(StagePilot& pilot) {
  front_end::tapText(pilot, "DIFFICULTY_EASY");
  pilot.until([&] { return pilot.stageScene(); });
}

std::vector<Playground> playgrounds() {
  std::vector<Playground> all{
      {"Splash", [] {}, watchFor(1)},
      {"Prologue", [] { StageMap::gotoPrologue(false); }, prologue::playThrough},
      {"PrologueFromStageSelect", [] { StageMap::gotoPrologue(true); }, prologue::playThrough},
      {"TitleWithIntro", [] { StageMap::gotoStartup(StartupMode::WithIntro); }, watchFor(10)},
      {"Title", [] { StageMap::gotoStartup(StartupMode::Plain); }, watchFor(60)},
      {"StageSelect", [] { StageMap::gotoStartup(StartupMode::StageSelect); }, watchFor(1)},
      {"Difficulty", StageMap::gotoDiffucultySelectScene, chooseEasy},
      {"Ending", StageMap::gotoEndStage, front_end::playEnding}};
  for (const Walkthrough& walkthrough : Walkthrough::all()) {
    const StageIndex stage = walkthrough.stage;
    all.push_back(
        {walkthrough.name(), [stage] { StageMap::gotoStage(stage.big, stage.small); }, walkthrough.play});
  }
  return all;
}

PilotOptions anyDevice(Dice& dice) {
  constexpr const char* kLanguages[] = {"en", "zh_cn", "zh_tw"};
  const int widths[] = {640, 800, 853, 1067, dice.between(640, 1067)};
  PilotOptions options{.width = dice.pick(widths), .language = dice.pick(kLanguages)};
  if (dice.oneIn(3)) return options;
  options.settings = {{keys::kTitleWasReached, true},
                      {keys::kStartWasPressed, true},
                      {keys::kLaunchCount, dice.between(1, 6)},
                      {keys::kUnlockedChapter, dice.between(1, 4)},
                      {keys::kUnlockedStage, dice.between(1, 6)}};
  return options;
}

/// A player arrives at any time of day, and after any number of the game's random choices.
void shuffleLuck(StagePilot& pilot, Dice& dice) {
  pilot.clock.now += dice.between(0, 2'000'000'000);
  for (int draws = dice.between(0, 500); draws > 0; --draws) randomSource().unit();
}

bool isShowing(const NavigationLayer* screen) {
  return screen && screen->isShowing();
}

/// Notices an attempt that has ended and never gets its result screen.
class Lookout {
 public:
  void watch(const StagePilot& pilot) {
    const BaseStageScene* scene = pilot.stageScene();
    if (scene && scene->isPromptShowing()) return;
    const bool waits = scene && scene->getStageLayer()->hasEnded() && !isShowing(scene->getWinLayer()) &&
                       !isShowing(scene->getRestartLayer());
    framesWaited_ = waits ? framesWaited_ + 1 : 0;
    if (framesWaited_ > 15 * kSecond)
      throw Failure("the attempt has ended without a result", Caller::current());
  }

 private:
  int framesWaited_ = 0;
};

void expectEverythingSomewhere(const StagePilot& pilot) {
  const auto isLost = [](Node& node) { return !std::isfinite(node.x() + node.y() + node.rotation()); };
  EXPECT_FALSE(pilot.find<Node>(isLost)) << "a node's place is not a number";
}

/// From anywhere, the back key leads out of the game. Only the choice of difficulty wants an answer first.
void expectAWayOut(StagePilot& pilot) {
  director().input().releaseAll();
  for (int presses = 0; presses < 30 && !director().hasEnded(); ++presses) {
    if (pilot.scene<DifficultySelectScene>()) {
      if (Node* easy = pilot.label(localized("DIFFICULTY_EASY"))) pilot.tap(easy);
      pilot.seconds(1);
    }
    pilot.press(Key::Back);
    pilot.frames(10);
  }
  EXPECT_TRUE(director().hasEnded()) << "there is no way out";
}

class MonkeyTest : public testing::TestWithParam<Playground> {
 protected:
  static void open(StagePilot& pilot) {
    GetParam().open();
    pilot.frames();
  }

  static int measureWalkthrough() {
    StagePilot pilot;
    open(pilot);
    GetParam().walkthrough(pilot);
    return pilot.frameCount();
  }

  /// Returns how many frames the monkey had.
  static int playRound(unsigned seed, int walkthroughFrames) {
    Dice dice(seed);
    StagePilot pilot(anyDevice(dice));
    shuffleLuck(pilot, dice);
    open(pilot);
    const Weak<Scene> home = pilot.scene();
    Monkey monkey(pilot, dice);
    if (!dice.oneIn(5))
      monkey.follow([&] { GetParam().walkthrough(pilot); }, dice.between(1, walkthroughFrames));

    const int start = pilot.frameCount();
    Lookout lookout;
    for (int left = dice.between(5, 30) * kSecond; left > 0 && !director().hasEnded(); --left) {
      monkey.act();
      lookout.watch(pilot);
      if (!home) left = std::min(left, 2 * kSecond);
    }
    const int played = pilot.frameCount() - start;
    expectEverythingSomewhere(pilot);
    expectAWayOut(pilot);
    return played;
  }
};

TEST_P(MonkeyTest, BreaksNothing) {
  int frames = 2000;
  unsigned seed = 1;
  if (const char* wish = std::getenv("TUMBLEWICK_MONKEY")) std::sscanf(wish, "%d,%u", &frames, &seed);
  const int walkthroughFrames = measureWalkthrough();
  for (; frames > 0 && !HasFailure(); ++seed) {
    fmt::print("round {}\n", seed);
    std::fflush(stdout);  // For whoever reads the log of a crash.
    frames -= playRound(seed, walkthroughFrames);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest, testing::ValuesIn(playgrounds()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
