#include "walkthroughs/Stage1_6.h"

#include "game/stages/chapter1/Stage1_6.h"

namespace game::stage1_6 {
namespace {

float doorX(StagePilot& pilot) {
  return pilot.stage<Stage1_6Layer>()->getCastle()->x();
}

/// Early: slimes come a second apart, and a jump takes longer than that.
void takeOffBeforeNextSlime(StagePilot& pilot) {
  const auto isCharging = [&](Slime& slime) {
    const float gap = slime.x() - pilot.hero()->x();
    return slime.getSpeed().x < 0 && gap > 0 && gap < 190;
  };
  pilot.surviveUntil([&] { return pilot.find<Slime>(isCharging); });
  pilot.jump();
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

void jumpSlimes(StagePilot& pilot, int count) {
  for (int slime = 0; slime < count; ++slime) {
    takeOffBeforeNextSlime(pilot);
    pilot.land();
  }
}

void surviveTwoRounds(StagePilot& pilot) {
  jumpSlimes(pilot, 1);
  pilot.surviveUntil([&] { return pilot.steerFor(doorX(pilot) - 300) || pilot.picture("Castle_3.png"); });
  pilot.steer(eDirection::None);
  jumpSlimes(pilot, 2);
}

/// The leap over the third round's last slime goes towards the castle, to be up there before the flood.
void winTheFight(StagePilot& pilot) {
  surviveTwoRounds(pilot);
  jumpSlimes(pilot, 2);
  takeOffBeforeNextSlime(pilot);
  pilot.dropTo(doorX(pilot) - 100);
  pilot.walkTo(doorX(pilot) - 100);
  pilot.jumpTo(doorX(pilot) - 30);
  pilot.steer(eDirection::Right);
  pilot.awaitWin();
}

}  // namespace game::stage1_6
