// Replays the walkthroughs at 800 x 480 and prints how fast the game was. Only a release build on an idle
// machine gives figures worth keeping.

#include <fmt/core.h>

#include <cstdlib>

#include "TimedPilot.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Prologue.h"

namespace bench {
namespace {

using namespace game;

constexpr std::string_view kUsage = "usage: tumblewick_bench [--logic-only] [--dense] [Stage2_4 ...]";
/// The desktop window, which shows the dense pictures. The goals are not meant for it.
constexpr int kDesktopPixelHeight = 768;

struct Options {
  bool logicOnly = false;
  int pixelHeight = 480;
  bool wholeGame = true;
  std::vector<Walkthrough> walkthroughs;
};

Walkthrough walkthroughNamed(std::string_view name) {
  const auto found = std::ranges::find(Walkthrough::all(), name, &Walkthrough::name);
  if (found == Walkthrough::all().end()) throw std::runtime_error(std::string(kUsage));
  return *found;
}

Options parse(const std::vector<std::string_view>& arguments) {
  Options options;
  for (const std::string_view argument : arguments) {
    if (argument == "--logic-only") {
      options.logicOnly = true;
    } else if (argument == "--dense") {
      options.pixelHeight = kDesktopPixelHeight;
    } else {
      options.wholeGame = false;
      options.walkthroughs.push_back(walkthroughNamed(argument));
    }
  }
  if (options.wholeGame) options.walkthroughs = Walkthrough::all();
  return options;
}

/// One launch for all the stages, so that memory adds up as it does for a player.
void measureDrawn(const Options& options, std::vector<Figures>& stages) {
  // Until now, the process has been busy loading its libraries.
  const double loading = threadTime();
  const Stopwatch launch(wallTime);
  TimedPilot pilot({.drawn = true, .pixelHeight = options.pixelHeight});
  fmt::print("Launch to the first offscreen frame: {:.2f} s\n", loading + launch.elapsed());
  if (options.wholeGame) prologue::playThrough(pilot);
  for (std::size_t i = 0; i < stages.size(); ++i) {
    pilot.measureStage(options.walkthroughs[i], stages[i]);
    pilot.measureRestarts(options.walkthroughs[i].stage, stages[i]);
  }
  if (options.wholeGame) {
    StageMap::gotoEndStage();
    front_end::playEnding(pilot);
  }
  fmt::print("Peak memory: {:.0f} MB (goal 160)\n\n", peakResidentMemory() / (1024 * 1024));
}

void run(const Options& options) {
  std::vector<Figures> stages(options.walkthroughs.size());
  if (!options.logicOnly) measureDrawn(options, stages);
  printHeading();
  Figures overall;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    TimedPilot().measureStage(options.walkthroughs[i], stages[i]);
    printRow(options.walkthroughs[i].name(), stages[i]);
    overall.add(stages[i]);
  }
  printRow("Overall", overall);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  bench::run(bench::parse({argv + 1, argv + argc}));
  return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "tumblewick_bench: {}\n", error.what());
  return EXIT_FAILURE;
}
