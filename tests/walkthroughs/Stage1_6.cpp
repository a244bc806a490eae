#include "walkthroughs/Stage1_6.h"

#include "game/stages/chapter1/Stage1_6.h"

namespace game::stage1_6 {
namespace {

float doorX(StagePilot& pilot) {
  return pilot.stage<Stage1_6Layer>()->getCastle()->x();
}

/// Early: slimes come a second apart, and a jump takes longer than that.
void jumpNextSlime(StagePilot& pilot) {
  const auto isCharging = [&](Slime& slime) {
    const float gap = slime.x() - pilot.hero()->x();
    return slime.getSpeed().x < 0 && gap > 0 && gap < 190;
  };
  pilot.surviveUntil([&] { return pilot.find<Slime>(isCharging); });
  pilot.jump();
  pilot.land();
}

void play(StagePilot& pilot) {
  pilot.awaitCurtain();
  for (int line = 1; line <= 3; ++line) pilot.continueDialog();
  winTheFight(pilot);
}

const Walkthrough::Registration registration({1, 6}, play);

}  // namespace

void skipTheTalk(StagePilot& pilot) {
  pilot.tap(pilot.label(localized("SKIP")));
}

void surviveThreeRounds(StagePilot& pilot) {
  jumpNextSlime(pilot);
  pilot.surviveUntil([&] { return pilot.steerFor(doorX(pilot) - 300) || pilot.picture("Castle_3.png"); });
  pilot.steer(eDirection::None);
  for (int slime = 1; slime <= 2 + 3; ++slime) jumpNextSlime(pilot);
}

void winTheFight(StagePilot& pilot) {
  surviveThreeRounds(pilot);
  pilot.runRightUntil(doorX(pilot) - 160);
  pilot.jump();
  pilot.awaitWin();
}

}  // namespace game::stage1_6
