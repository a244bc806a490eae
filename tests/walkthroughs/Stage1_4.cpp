/*
 * Plays stage 1-4 in two halves: through the pipe to the far end, then back west on the wing to
 * the win. The flight is made twice, first as a lure and then in earnest.
 */
#include "walkthroughs/Stage1_4.h"

#include "game/objects/Slime.h"

namespace game::stage1_4 {
namespace {

constexpr float kAboveTheCactus = 370;
constexpr float kByTheWing = 1680;

void play(StagePilot& pilot) {
  takeThePipe(pilot);
  playFromTheFarEnd(pilot);
}

const Walkthrough::Registration registration({1, 4}, play);

}  // namespace

void shelterOnTheBricks(StagePilot& pilot) {
  pilot.awaitFirstSight();
  pilot.runRightUntil(310);
  pilot.jumpTo(420);
}

void takeThePipe(StagePilot& pilot) {
  shelterOnTheBricks(pilot);
  // A slime must have appeared first, or the next wait, which ends when none is left of 420, would
  // be over before it began.
  pilot.surviveUntil([&] { return pilot.find<Slime>(); });
  pilot.surviveUntil([&] { return !pilot.find<Slime>([](Slime& slime) { return slime.x() < 420; }); });
  pilot.steer(eDirection::Left);
  // He steers left, yet the wait ends far to the right, because the pipe carries him there.
  pilot.surviveUntil([&] { return pilot.hero()->x() > 2000; });
}

void flyOverTheCactus(StagePilot& pilot, float x) {
  pilot.walkTo(kByTheWing);
  pilot.flyTo({kByTheWing, kAboveTheCactus});
  pilot.flyTo({x, kAboveTheCactus});
}

void lureTheHunter(StagePilot& pilot) {
  flyOverTheCactus(pilot, 1480);
  pilot.flyTo({kByTheWing, kAboveTheCactus});
  pilot.surviveUntil([&] { return pilot.picture("FlySlime_emoji_cute.png"); });
}

void playFromTheFarEnd(StagePilot& pilot) {
  lureTheHunter(pilot);
  flyOverTheCactus(pilot, 1100);
  pilot.land();
  pilot.steer(eDirection::Left);
  pilot.awaitWin();
}

}  // namespace game::stage1_4
