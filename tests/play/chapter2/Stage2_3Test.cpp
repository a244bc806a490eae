/*
 * Plays stage 2-3, a quiz in which the hero answers by knocking one of two bricks from below.
 * answerUpTo brings him to a question with the earlier ones answered, and the trap moves then
 * answer wrongly or step where they should not. The tests also follow what a restart remembers:
 * failing early leads back to question 1, failing at 7 or 8 leads to 7.
 */
#include "play/StageTables.h"
#include "walkthroughs/Stage2_3.h"

namespace game {
namespace {

using namespace stage2_3;

constexpr StageIndex kStage{2, 3};

/// Gets to that question, and knocks the brick at `x` with no more ado.
auto knockAt(int number, float x) {
  // Captures by value, since number and x are gone by the time the table or a test calls the
  // result.
  return [=](StagePilot& pilot) {
    answerUpTo(pilot, number);
    jumpUnder(pilot, x);
  };
}

void walkOverTheFloor(StagePilot& pilot) {
  answerUpTo(pilot, 5);
  pilot.steer(eDirection::Left);
}

void jumpFromTheGround(StagePilot& pilot) {
  answerUpTo(pilot, 6);
  pilot.runRightUntil(328);
  pilot.jump();
}

// He crosses to the left brick before he knocks, while the RedBox row knocks the right one. Both
// are wrong, so neither brick answers question 7.
void trustTheWordRed(StagePilot& pilot) {
  answerUpTo(pilot, 7);
  crossThePit(pilot, kRightBrick, kLeftBrick);
  jumpUnder(pilot, kLeftBrick);
}

// King and knock have to be on the same side. With the king in the right box, the right brick wins
// in a later test and the left one is wrong here.
void knockUnderTheOtherBox(StagePilot& pilot) {
  answerUpTo(pilot, 8);
  dragKingTo(pilot, kRightBox);
  jumpUnder(pilot, kLeftBrick);
}

// Question 4 appears with either brick, and both rows expect Wrong.png.
const Trap kTraps[] = {
    {"SwappedAnswer", kStage, {}, knockAt(4, kLeftBrick), "Wrong.png"},
    {"UnswappedAnswer", kStage, {}, knockAt(4, kRightBrick), "Wrong.png"},
    {"FallingFloor", kStage, {}, walkOverTheFloor, "Pt_rt.png"},
    {"HiddenBrick", kStage, {}, jumpFromTheGround, "UnknownBrickOver.png"},
    {"RedBox", kStage, {}, knockAt(7, kRightBrick), "Wrong.png"},
    {"RedWord", kStage, {}, trustTheWordRed, "Wrong.png"},
    {"KingInTheOtherBox", kStage, {}, knockUnderTheOtherBox, "Wrong.png"},
};
STAGE_TABLE(Stage2_3, TrapTest, kTraps);

TEST(Stage2_3, AFailureAfterTheSumsResumesAtSeven) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  // Both calls yield the same closure type, so they fit into one list. The second failure starts
  // from question 7, where the first restart left off.
  for (const auto& fail : {knockAt(7, kRightBrick), knockAt(8, kLeftBrick)}) {
    fail(pilot);
    pilot.restart();
    EXPECT_EQ(question(pilot), 7);
  }
  // Failing this late must not earn what AchievementMath gets for failing at question 3.
  EXPECT_FALSE(AchievementManager::isAccomplished("Math"));
  playOn(pilot);
}

TEST(Stage2_3, TheKingCanBePickedUpAgainAndWinsInEitherBox) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  answerUpTo(pilot, 8);
  // The first spot is on the way and not a box constant. The king must let himself be picked up
  // from there again.
  dragKingTo(pilot, {396, 270});
  dragKingTo(pilot, kRightBox);
  crossThePit(pilot, kLeftBrick, kRightBrick);
  jumpUnder(pilot, kRightBrick);
  pilot.awaitWin();
}

TEST(Stage2_3, AchievementMath) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  knockAt(3, kLeftBrick)(pilot);
  pilot.restart();
  EXPECT_TRUE(AchievementManager::isAccomplished("Math"));
  EXPECT_EQ(question(pilot), 1);
}

}  // namespace
}  // namespace game
