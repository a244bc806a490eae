/*
 * Runs the rows that the stages supply: a trap has to end the attempt with its own evidence, a
 * checkpoint has to bring the hero back to a place from which the stage is won, and a walkthrough
 * has to win at several screen widths. Each test opens a `StagePilot` of its own, so no progress
 * passes from one row to the next.
 */
#include "play/StageTables.h"

namespace game {
namespace {

void await(StagePilot& pilot, Start start) {
  start == Start::Calm ? pilot.awaitCurtain() : pilot.awaitFirstSight();
}

}  // namespace

// The order matters: the body is set from the node's new position, then the view jumps there, and
// two frames let contacts at the new place begin.
void placeHero(StagePilot& pilot, Vec2 corner) {
  pilot.hero()->setLeftBottomPostion(corner);
  pilot.hero()->forceUpdateBox2dTransformByNode();
  pilot.stage()->snapViewToPlayer();
  pilot.frames(2);
}

TEST_P(TrapTest, Fires) {
  const Trap& trap = GetParam();
  StagePilot pilot(trap.stage);
  await(pilot, trap.start);
  if (trap.from) placeHero(pilot, *trap.from);
  if (trap.spring) trap.spring(pilot);
  pilot.until([&] { return pilot.stage<BaseStageLayer>()->hasEnded(); }, 20);
  // The evidence may be a picture or a sound, so both are asked, and it may come up to a second
  // after the attempt has ended.
  pilot.until([&] { return pilot.picture(trap.evidence) || pilot.sound.timesPlayed(trap.evidence) > 0; }, 1);
  // Read after the failure and before the restart, so that exactly one new attempt is expected.
  const int attempt = pilot.stage<BaseStageLayer>()->getTryCount();
  pilot.restart();
  pilot.seconds(0.5f);
  EXPECT_EQ(pilot.stage<BaseStageLayer>()->getTryCount(), attempt + 1);
}

TEST_P(CheckpointTest, RestartIsPlayable) {
  const Checkpoint& checkpoint = GetParam();
  StagePilot pilot(checkpoint.stage);
  await(pilot, checkpoint.start);
  placeHero(pilot, checkpoint.sensor);
  // Fails the stage directly, so the test of a checkpoint does not depend on any trap.
  pilot.stage()->gotoFail(Cry::No, Boo::No);
  pilot.restart();
  EXPECT_NEAR(pilot.hero()->getMinX(), checkpoint.respawn.x, 1);
  EXPECT_NEAR(pilot.hero()->getMinY(), checkpoint.respawn.y, 2);
  checkpoint.playOn(pilot);
  pilot.awaitWin();
}

namespace {

using WalkthroughAtWidth = std::tuple<Walkthrough, int>;

class WalkthroughTest : public testing::TestWithParam<WalkthroughAtWidth> {};

TEST_P(WalkthroughTest, Wins) {
  const auto& [walkthrough, width] = GetParam();
  StagePilot pilot(walkthrough.stage, {.width = width});
  walkthrough.play(pilot);
  pilot.awaitWin();
  // The furthest stage has to lie beyond the one just won, which holds for the last stage as well.
  EXPECT_GT(StageMap::furthestUnlockedStage(), walkthrough.stage);
}

INSTANTIATE_TEST_SUITE_P(Stages, WalkthroughTest,
                         testing::Combine(testing::ValuesIn(Walkthrough::all()),
                                          testing::Values(640, 800, 1067)),
                         [](const testing::TestParamInfo<WalkthroughAtWidth>& run) {
                           // Gives names that end in the width, such as "_at640", so that a
                           // failure shows which screen it needs.
                           return std::get<0>(run.param).name() + "_at" +
                                  std::to_string(std::get<1>(run.param));
                         });

}  // namespace
}  // namespace game
