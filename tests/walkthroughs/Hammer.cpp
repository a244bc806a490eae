/*
 * Turns the wanted length of a plank into a number of frames to hold the button.
 */
#include "walkthroughs/Hammer.h"

namespace game {

void layBridge(StagePilot& pilot, int span) {
  constexpr int kFirstSpan = 24;
  constexpr int kGrowthPerFrame = 6;
  const auto hammer = [&] { return pilot.picture("Thumb_dpad_hammer.png"); };
  pilot.surviveUntil(hammer);
  pilot.fingerDown(StagePilot::middleOf(hammer()));
  // A span of 120 takes (120 - 24) / 6 = 16 frames. The division rounds down, so 125 gives 16 too.
  pilot.frames((span - kFirstSpan) / kGrowthPerFrame);
  pilot.fingerUp();
  pilot.frames();
}

}  // namespace game
