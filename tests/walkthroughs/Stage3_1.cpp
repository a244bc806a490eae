/*
 * Plays stage 3-1 by laying one bridge after another, with spans that match the gaps in order.
 * Between bridges it drags the cloud aside, and later pulls the prompt button into the middle of
 * the screen before the last span.
 */
#include "walkthroughs/Stage3_1.h"

#include "game/overlays/OptionLayer.h"
#include "game/stages/chapter3/Stage3_1.h"
#include "walkthroughs/Hammer.h"

namespace game::stage3_1 {
namespace {

void cross(StagePilot& pilot, int span) {
  layBridge(pilot, span);
  // The hammer button's return shows that the next bridge can be laid, so crossings can follow one
  // another directly.
  pilot.surviveUntil([&] { return pilot.picture("Thumb_dpad_hammer.png"); });
}

void play(StagePilot& pilot) {
  playToTheLaser(pilot);
  playFromTheLaser(pilot);
}

const Walkthrough::Registration registration({3, 1}, play);

}  // namespace

void playToTheCloud(StagePilot& pilot) {
  pilot.awaitCurtain();
  cross(pilot, 216);
  cross(pilot, 288);
}

void playToTheLaser(StagePilot& pilot) {
  playToTheCloud(pilot);
  // A narrow screen shows only the cloud's left end.
  const Rect cloud = pilot.stage<Stage3_1Layer>()->getBadCloud()->box();
  const Vec2 grip = pilot.onScreen({cloud.left() + 24, cloud.middle().y});
  pilot.drag(grip, grip - Vec2{150, 0});
  cross(pilot, 288);
  cross(pilot, 300);
}

void playFromTheLaser(StagePilot& pilot) {
  const Vec2 button = StagePilot::middleOf(pilot.stageScene()->getOptionLayer()->getPromptBtn());
  pilot.drag(button, {visibleSize().width / 2, 230}, 0.8f);
  // The last bridge skips that wait, because the win follows instead of another turn with the
  // hammer.
  layBridge(pilot, 300);
  pilot.awaitWin();
}

}  // namespace game::stage3_1
