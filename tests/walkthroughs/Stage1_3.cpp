/*
 * Wins stage 1-3 by dragging the hero 40 to the left, then tapping the walk button four times a
 * second until the race ends.
 */
#include "walkthroughs/Stage1_3.h"

#include "game/stages/chapter1/Stage1_3.h"

namespace game::stage1_3 {
namespace {

void play(StagePilot& pilot) {
  pilot.awaitCurtain();
  swipeHeroLeft(pilot, 40);
  race(pilot, 4);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({1, 3}, play);

}  // namespace

void swipeHeroLeft(StagePilot& pilot, float distance) {
  const Vec2 hero = StagePilot::middleOf(pilot.stage<Stage1_3Layer>()->getPlayer());
  pilot.drag(hero, hero - Vec2{distance, 0});
}

void race(StagePilot& pilot, int tapsPerSecond) {
  constexpr int kFramesOfATap = 2;
  const auto* stage = pilot.stage<Stage1_3Layer>();
  pilot.until([&] { return stage->isRacing(); });
  while (stage->isRacing()) {
    pilot.tap(stage->getMoveBtn());
    // The pause is what a tap leaves of its share of a second: at 60 frames a second, four taps
    // would give 60 / 4 - 2 = 13 frames.
    pilot.frames(StagePilot::kFramesPerSecond / tapsPerSecond - kFramesOfATap);
  }
}

}  // namespace game::stage1_3
