/*
 * Plays stage 2-2, with its sinking shuttle, a candy, talking slimes and a king to be chased. The
 * trap moves contain checks of their own along the way, because a row can only name the picture or
 * sound at the end. Two checkpoint rows play on from the pillar and from the three-part crossing
 * beyond it.
 */
#include "game/stages/chapter2/Stage2_2.h"
#include "game/widgets/TalkBox.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage2_2.h"

namespace game {
namespace {

constexpr StageIndex kStage{2, 2};

void waitOnTheBank(StagePilot& pilot) {
  pilot.walkTo(115);
}

void hopOnTheShuttle(StagePilot& pilot) {
  stage2_2::rideTheFirstShuttle(pilot);
  const GameObject* shuttle = pilot.stage<Stage2_2Layer>()->getMoveBrick1();
  // Each landing sinks the shuttle by 24, from 216 to 192 to 168. Its x is read anew for every
  // jump because it moves, and half a second lets it settle before the height is compared.
  for (const float top : {216, 192, 168}) {
    pilot.jumpTo(shuttle->x());
    pilot.seconds(0.5f);
    EXPECT_NEAR(shuttle->getMaxY(), top, 0.1f);
  }
  pilot.jump();
}

void goBackFromTheCandy(StagePilot& pilot) {
  pilot.walkTo(1030);
  pilot.seconds(1);
  pilot.steer(eDirection::Left);
  // He turns back only after a second at the candy, and walks until someone speaks.
  pilot.until([&] { return pilot.find<TalkBox>(); });
}

void jumpAtTheTopSlime(StagePilot& pilot) {
  pilot.runRightUntil(960);
  pilot.jump();
  pilot.seconds(2);
  // The hero started at 384, so a bubble above that still belongs to the slime at the top two
  // seconds after the leap.
  EXPECT_GT(pilot.find<TalkBox>()->worldPosition().y, 384) << "the bubble has left the slime";
}

// Having followed the king, he turns round and must die almost at once.
void runAtTheSword(StagePilot& pilot) {
  stage2_2::chaseTheKing(pilot);
  pilot.steer(eDirection::Left);
  pilot.until([&] { return pilot.hero()->isDead; }, 1);
}

const Trap kTraps[] = {
    {"CrumblingBank", kStage, {}, waitOnTheBank, "Slime_pray_laugh.png"},
    {"SinkingShuttle", kStage, {}, hopOnTheShuttle, "Slime_pray_laugh.png"},
    {"Candy", kStage, Vec2{860, 240}, goBackFromTheCandy, "PromptFlag_1_yes.png"},
    {"TopSlime", kStage, Vec2{860, 384}, jumpAtTheTopSlime, "Slime_angry.png"},
    {"Sword", kStage, Vec2{1720, 240}, runAtTheSword, "Audio_sting.mp3"},
};
STAGE_TABLE(Stage2_2, TrapTest, kTraps);

// The pillar's corners are 12 apart in x. Those of TriBrick differ mostly in height, 300 and 192,
// and its 1248 is the left edge that AchievementRed expects of the brick.
const Checkpoint kCheckpoints[] = {
    {"Pillar", kStage, {540, 240}, {552, 240}, stage2_2::playFromThePillar},
    {"TriBrick", kStage, {1260, 300}, {1248, 192}, stage2_2::playFromTheTriBrick},
};
STAGE_TABLE(Stage2_2, CheckpointTest, kCheckpoints);

TEST(Stage2_2, AchievementRed) {
  StagePilot pilot(kStage);
  stage2_2::playToThePillar(pilot);
  stage2_2::crossTheSecondPit(pilot);
  EXPECT_NEAR(pilot.stage<Stage2_2Layer>()->getTriBrick()->getMinX(), 1248, 12);
  // The board has to be tapped before the leap. The fall that follows is a failure too, with the
  // hero below the map, and it must bring the award.
  pilot.tap(pilot.picture("HelloBoard4.png"));
  pilot.runRightUntil(1290);
  pilot.jump();
  pilot.awaitFail();
  EXPECT_LT(pilot.hero()->y(), 0);
  EXPECT_TRUE(AchievementManager::isAccomplished("Red"));
}

}  // namespace
}  // namespace game
