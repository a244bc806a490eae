/*
 * Plays stage 2-4 mostly on the wing: over the first shaft to the switch, down that shaft, up the
 * second, and back past the blowers from behind. The first shaft is then flown down again, this
 * time to leave on the left. The shared heights keep level flight clear of the floor saws and the
 * upper floor.
 */
#include "walkthroughs/Stage2_4.h"

namespace game::stage2_4 {
namespace {

constexpr float kFirstShaft = 528;
constexpr float kSecondShaft = 1230;
constexpr float kOverTheFloorSaws = 190;
constexpr float kOverTheUpperFloor = 590;

void crossTheBlowersFromBehind(StagePilot& pilot) {
  pilot.flyTo({1060, 630});
  pilot.walkTo(800);
  pilot.tapJump();
  pilot.dropTo(690);
}

void play(StagePilot& pilot) {
  playToTheFirstShaft(pilot);
  throwTheSwitch(pilot);
  flyDownTheFirstShaft(pilot);
  flyUpTheSecondShaft(pilot);
  crossTheBlowersFromBehind(pilot);
  flyDownTheFirstShaft(pilot);
  pilot.flyTo({320, kOverTheFloorSaws});
  pilot.steer(eDirection::Left);
  pilot.awaitWin();
}

const Walkthrough::Registration registration({2, 4}, play);

}  // namespace

void playToTheFirstShaft(StagePilot& pilot) {
  pilot.awaitCurtain();
  pilot.walkTo(438);
  pilot.seconds(1);
}

void throwTheSwitch(StagePilot& pilot) {
  pilot.flyTo({630, kOverTheUpperFloor});
  pilot.land();
  pilot.walkTo(685);
}

/// With a flap now and then, so as not to meet the saws at full speed.
void flyDownTheFirstShaft(StagePilot& pilot) {
  pilot.walkTo(kFirstShaft);
  for (const float y : {400, 300, 200}) {
    // Each flap waits for him to sink below the next height, so the fall is broken at 400, 300 and
    // 200.
    pilot.surviveUntil([&] { return pilot.hero()->y() < y; });
    pilot.tapJump();
  }
}

void flyUpTheSecondShaft(StagePilot& pilot) {
  // He crosses low to the shaft first and only then rises, keeping to one x all the way up.
  pilot.flyTo({kSecondShaft, kOverTheFloorSaws});
  pilot.flyTo({kSecondShaft, kOverTheUpperFloor});
  pilot.flyTo({1130, kOverTheUpperFloor});
  pilot.land();
}

}  // namespace game::stage2_4
