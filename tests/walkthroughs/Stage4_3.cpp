/*
 * Plays the laboratory: the hero knocks three bricks for the primary flasks, the flasks are
 * dragged together into a rainbow, and that is dragged into him. Then he runs after falling goods
 * until the stage ends. Flasks are looked up afresh by kind each time, since mixing changes which
 * ones are shown.
 */
#include "walkthroughs/Stage4_3.h"

#include "game/stages/common/Goods.h"

namespace game::stage4_3 {
namespace {

using enum Reagent::Kind;

void play(StagePilot& pilot) {
  pilot.awaitCurtain();
  enterTheLaboratory(pilot);
  mixTheRainbow(pilot);
  dragInto(pilot, Rainbow, pilot.hero());
  chaseTheGoods(pilot);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({4, 3}, play);

}  // namespace

void enterTheLaboratory(StagePilot& pilot) {
  pilot.runRightUntil(visibleSize().width - 60);
  pilot.jumpTo(visibleSize().width + 100);
}

void leaveTheLaboratory(StagePilot& pilot) {
  pilot.walkTo(visibleSize().width + 100);
  pilot.jumpTo(visibleSize().width - 60);
}

void fetch(StagePilot& pilot, Reagent::Kind primary) {
  // Red gives index 0. This relies on the bricks being found in the same order as the primaries
  // are declared.
  const auto index = static_cast<std::size_t>(primary) - static_cast<std::size_t>(Red);
  const float x = pilot.findAll<UnknownBrick>().at(index)->x();
  pilot.walkTo(x);
  pilot.jumpTo(x);
  // A flask that still has actions running is not ready to be dragged.
  pilot.surviveUntil([&] { return flask(pilot, primary) && !flask(pilot, primary)->hasActions(); });
}

Reagent* flask(const StagePilot& pilot, Reagent::Kind kind) {
  return pilot.find<Reagent>(
      [kind](Reagent& reagent) { return reagent.isShown() && reagent.kind() == kind; });
}

void dragInto(StagePilot& pilot, Reagent::Kind kind, const Node* target) {
  pilot.until([&] { return flask(pilot, kind); }, 1);
  pilot.drag(Pilot::middleOf(flask(pilot, kind)), Pilot::middleOf(target), 0.8f);
  // `mixTheRainbow` looks up the yellow flask as an argument, before the next call can wait for
  // anything, so this pause is what gives the mixture time to appear.
  pilot.seconds(0.5f);
}

void mixTheRainbow(StagePilot& pilot) {
  for (const Reagent::Kind primary : {Red, Green, Blue}) fetch(pilot, primary);
  dragInto(pilot, Red, flask(pilot, Green));
  dragInto(pilot, Blue, flask(pilot, Yellow));
}

void chaseTheGoods(StagePilot& pilot) {
  const auto isInTheAir = [](Goods& goods) { return goods.isShown() && !goods.isTriggered; };
  pilot.until(
      [&] {
        const Goods* oldest = pilot.find<Goods>(isInTheAir);
        // With nothing in the air he heads for the middle of the screen, ready for either side.
        pilot.steerFor(oldest ? oldest->x() : visibleSize().width / 2);
        return pilot.stage()->hasEnded();
      },
      45);
  pilot.steer(eDirection::None);
}

}  // namespace game::stage4_3
