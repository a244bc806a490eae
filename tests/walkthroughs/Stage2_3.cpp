/*
 * Plays stage 2-3 by answering seven questions, each with a jump under the right brick, then drags
 * the king to the left box and jumps once more. The question number read from the stage drives the
 * loop, so playOn can start at whichever question is being asked.
 */
#include "walkthroughs/Stage2_3.h"

#include "game/stages/chapter2/Stage2_3.h"

namespace game::stage2_3 {
namespace {

// From question 5 on the answers lie on alternate sides of the pit, so he has to cross before he
// can jump under the next brick.
void prepareAnswer(StagePilot& pilot, int number) {
  if (number == 4) {
    pilot.walkTo(400);
    pilot.jumpTo(400);
  }
  if (number == 7) pilot.tap(pilot.onScreen(kLeftBox));
  if (number == 5 || number == 7) crossThePit(pilot, kRightBrick, kLeftBrick);
  if (number == 6) crossThePit(pilot, kLeftBrick, kRightBrick);
}

void play(StagePilot& pilot) {
  pilot.awaitCurtain();
  playOn(pilot);
}

const Walkthrough::Registration registration({2, 3}, play);

}  // namespace

int question(StagePilot& pilot) {
  return pilot.stage<Stage2_3Layer>()->getState();
}

void jumpUnder(StagePilot& pilot, float x) {
  pilot.walkTo(x);
  pilot.surviveUntil([&] { return !pilot.picture("Right.png"); });
  pilot.jump();
}

void answerUpTo(StagePilot& pilot, int number) {
  constexpr float kAnswers[] = {kRightBrick, kLeftBrick,  kRightBrick, kRightBrick,
                                kLeftBrick,  kRightBrick, kLeftBrick};
  // Questions count from 1 and the table from 0, so question 5 takes entry 4, the left brick. The
  // seven entries make 8 the highest `number` allowed.
  for (int asked = question(pilot); asked < number; ++asked) {
    prepareAnswer(pilot, asked);
    jumpUnder(pilot, kAnswers[asked - 1]);
    pilot.surviveUntil([&] { return question(pilot) > asked && pilot.isStanding(); }, 2);
  }
}

// From the top of the brick, the jump passes over all that hides above the pit.
void crossThePit(StagePilot& pilot, float from, float to) {
  // The sign lets one set of offsets serve both ways: from 504 to 288 it is -1, so he walks to
  // 564, jumps to 500, then to 288, and drops at 228.
  const float forward = to > from ? 1 : -1;
  pilot.walkTo(from - 60 * forward);
  pilot.jumpTo(from + 4 * forward);
  pilot.jumpTo(to);
  pilot.dropTo(to + 60 * forward);
}

void dragKingTo(StagePilot& pilot, Vec2 mapPoint) {
  pilot.drag(StagePilot::middleOf(pilot.find<ShitKing>()->parent()), pilot.onScreen(mapPoint));
}

void playOn(StagePilot& pilot) {
  answerUpTo(pilot, 8);
  pilot.seconds(1.5f);
  dragKingTo(pilot, kLeftBox);
  jumpUnder(pilot, kLeftBrick);
  pilot.awaitWin();
}

}  // namespace game::stage2_3
