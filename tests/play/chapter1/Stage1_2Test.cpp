/*
 * Plays stage 1-2, where a switch opens the ground under a girl, a king flies about and bricks
 * move or break. The table rows and the tests start with Start::Hurried or awaitFirstSight instead
 * of waiting for the curtain. Most tests then put the hero next to the thing they examine, while
 * the walkthrough functions bring him there on foot where the way itself matters. Waiting with
 * surviveUntil ties the next move to something visible rather than to a fixed time.
 */
#include "game/objects/ShitKing.h"
#include "game/overlays/OptionLayer.h"
#include "game/stages/chapter1/Stage1_2.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage1_2.h"

namespace game {
namespace {

constexpr StageIndex kStage{1, 2};

void waitUnderTheBoard(StagePilot& pilot) {
  pilot.walkTo(410);
}

// He turns round at 400, ten short of where waitUnderTheBoard stops, and so meets the floor behind
// him instead of the board.
void backAwayFromTheBoard(StagePilot& pilot) {
  pilot.runRightUntil(400);
  pilot.walkTo(270);
}

/// Leaps to the ground that stays, and tries to leap back.
void leapBackToTheStart(StagePilot& pilot) {
  pilot.runRightUntil(400);
  pilot.runLeftUntil(255);
  pilot.jumpTo(125);
  pilot.runRightUntil(148);
  pilot.jump();
}

void lingerOnTheBrick(StagePilot& pilot) {
  stage1_2::climbTheBoard(pilot);
  pilot.runRightUntil(490);
  pilot.jumpTo(650);
}

void lingerOnTheFallingBrick(StagePilot& pilot) {
  stage1_2::rideTheBricks(pilot);
  pilot.jumpTo(1272);
  pilot.jumpTo(1425);
}

// Space stays down until the switch shows as on, so the attempt does not depend on hitting one
// exact frame. The release afterwards keeps the key from staying pressed for the rest of the run.
void tryToJumpTheSwitch(StagePilot& pilot) {
  pilot.runRightUntil(1840);
  pilot.hold(Key::Space);
  pilot.surviveUntil([&] { return pilot.picture("Switch_machine_on.png"); });
  pilot.release(Key::Space);
}

// He waits for the crazy slime before he turns back, and the switch must still be on at 1900. The
// shaft test walks back to the same spot earlier, as soon as the girl is below 50, and there the
// ground closes again.
void throwTheSwitchBackTooLate(StagePilot& pilot) {
  pilot.runRightUntil(1940);
  pilot.walkTo(1945);
  pilot.surviveUntil([&] { return pilot.picture("Slime_crazy.png"); });
  pilot.walkTo(1900);
  EXPECT_TRUE(pilot.picture("Switch_machine_on.png"));
}

// An empty third field names no starting corner and an empty fourth no move. OpeningSlime has
// neither, so the stage must produce the sound by itself.
const Trap kTraps[] = {
    {"OpeningSlime", kStage, {}, {}, "Audio_sting.mp3", Start::Hurried},
    {"Board", kStage, {}, waitUnderTheBoard, "Audio_shit_fly.mp3", Start::Hurried},
    {"FloorAhead", kStage, {}, runRight, "Pt_rt.png", Start::Hurried},
    {"FloorBehind", kStage, {}, backAwayFromTheBoard, "Pt_rt.png", Start::Hurried},
    {"BrickAboveTheStart", kStage, {}, leapBackToTheStart, "UnknownBrickOver.png", Start::Hurried},
    {"BreakingBrick", kStage, {}, lingerOnTheBrick, "Cloud_0_cute.png", Start::Hurried},
    {"FallingBrick", kStage, Vec2{900, 120}, lingerOnTheFallingBrick, "Cloud_0_cute.png", Start::Hurried},
    {"Cloud", kStage, Vec2{1490, 340}, {}, "Cloud_0_bad.png", Start::Hurried},
    {"SwitchCannotBeJumped", kStage, Vec2{1780, 120}, tryToJumpTheSwitch, "Slime_hand_with_sword.png",
     Start::Hurried},
    {"SecondTouchTooLate", kStage, Vec2{1780, 120}, throwTheSwitchBackTooLate, "Slime_hand_with_sword.png",
     Start::Hurried},
};
STAGE_TABLE(Stage1_2, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"Chasm", kStage, {850, 120}, {864, 120}, stage1_2::playFromTheChasm, Start::Hurried},
    {"Switch", kStage, {1620, 120}, {1632, 120}, stage1_2::playFromTheSwitch, Start::Hurried},
};
STAGE_TABLE(Stage1_2, CheckpointTest, kCheckpoints);

TEST(Stage1_2, TheGirlSinksDownAnOpenShaftAndComesBack) {
  StagePilot pilot(kStage);
  pilot.awaitFirstSight();
  placeHero(pilot, {1780, 120});
  const GameObject* girl = pilot.stage<Stage1_2Layer>()->getGirl();
  // The tile is fetched before the switch is touched, so the same object can be followed down the
  // shaft and back.
  const Sprite* soil = pilot.stage()->getPlatformTiles()->tileAt({89, 16});
  pilot.walkTo(1940);
  pilot.surviveUntil([&] { return girl->getMinY() < 50; });
  // The soil must have sunk further than the girl's feet, otherwise she would be sliding through
  // solid ground.
  EXPECT_LT(soil->box().top(), girl->getMinY());
  pilot.shot("shaft");
  pilot.walkTo(1900);
  pilot.seconds(3);
  // Girl and soil must both be back in place, 120 and 72, within a tenth of a pixel. The picture
  // that the floor traps end with must be absent, and this harmless return must not earn the
  // achievement.
  EXPECT_NEAR(girl->getMinY(), 120, 0.1f);
  EXPECT_NEAR(soil->y(), 72, 0.1f);
  EXPECT_FALSE(pilot.picture("Pt_rt.png"));
  EXPECT_FALSE(AchievementManager::isAccomplished("FFF"));
}

TEST(Stage1_2, TheKingThrowsHisSwordAtAHeroWhoComesFromTheRight) {
  StagePilot pilot(kStage);
  pilot.awaitFirstSight();
  placeHero(pilot, {850, 120});
  pilot.runLeftUntil(300);
  // The count is asserted first because the next line dereferences the picture, which would crash
  // the run if there were none.
  ASSERT_EQ(pilot.pictures("Sword_to_left.png").size(), 1);
  EXPECT_LT(pilot.picture("Sword_to_left.png")->x(), 0);
}

TEST(Stage1_2, TheFlyingKingIsNotHiddenByTheHintButton) {
  for (const int width : {640, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    pilot.awaitFirstSight();
    const Node* map = pilot.stage()->getMap();
    // The king sought is the one whose parent is not the map. That parent is the carrier whose
    // area counts here.
    const Node* carrier =
        pilot.find<ShitKing>([&](ShitKing& king) { return king.parent() != map; })->parent();
    // The carrier and the button hang in different parts of the scene, so the carrier's origin is
    // turned into world coordinates before the two areas are compared.
    const Rect flying = Rect::at(carrier->toWorld({}), carrier->size());
    EXPECT_FALSE(flying.overlaps(pilot.stageScene()->getOptionLayer()->getPromptBtn()->getRealBounds()))
        << width;
  }
}

TEST(Stage1_2, TheKingIgnoresAHuntedHero) {
  StagePilot pilot(kStage);
  pilot.awaitFirstSight();
  placeHero(pilot, {1872, 120});
  // The slime with the sword marks the hero as hunted. Only then is he moved to 2304, where five
  // frames must pass without the stage ending or the hero freezing; the failure still has to
  // follow.
  pilot.surviveUntil([&] { return pilot.picture("Slime_hand_with_sword.png"); });
  placeHero(pilot, {2304, 120});
  pilot.frames(5);
  EXPECT_FALSE(pilot.stage()->hasEnded());
  EXPECT_FALSE(pilot.hero()->isFrozen);
  pilot.awaitFail();
}

TEST(Stage1_2, AHeroWhoIsSqueezedIntoAMovingBrickFallsOutOfIt) {
  StagePilot pilot(kStage);
  pilot.awaitFirstSight();
  placeHero(pilot, {900, 120});
  stage1_2::rideTheBricks(pilot);
  // This corner puts him inside the brick instead of on top of it. A hero who stuck there would
  // never fail, and the wait would show it.
  placeHero(pilot, {1254, 216});
  pilot.awaitFail(5);
}

TEST(Stage1_2, AchievementFFF) {
  StagePilot pilot(kStage);
  stage1_2::playToTheSwitch(pilot);
  EXPECT_FALSE(AchievementManager::isAccomplished("FFF"));
  runRight(pilot);
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("FFF"));
}

}  // namespace
}  // namespace game
