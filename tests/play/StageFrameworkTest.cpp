/*
 * Plays the shared stage code on bare test stages registered as chapter 0, where nothing stands
 * but what a test puts there. `EmptyLayer` writes what happens to it into `events`, and the
 * fixture opens stage 0-1 and waits for the curtain before a test begins. The tests then add
 * bricks, walls or enemies through the stage layer, move the hero through `pilot`, and read back
 * positions, pictures, sounds and the store. A restart brings a new layer with an empty `events`,
 * so pointers taken from `stage()` or `hero()` must not be kept across one.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/storage/Assets.h"
#include "game/frontend/StartupScene.h"
#include "game/objects/PlayerFly.h"
#include "game/overlays/DPadLayer.h"
#include "game/overlays/OptionLayer.h"
#include "game/overlays/PromptLayer.h"
#include "game/overlays/RestartLayer.h"
#include "game/overlays/WinLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stage/ReplayManager.h"
#include "game/stages/common/Pickups.h"
#include "game/widgets/MyDialog.h"
#include "play/StageTables.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The first stage's map with nothing on it: flat ground at y 120 as far as the pipe at x 888.
class EmptyLayer : public TrapStageLayer {
 public:
  static EmptyLayer* create() { return make<EmptyLayer>(); }
  using PlatformStageLayer::viewPointWithin;

  // The order of these two entries is itself under test: the first visit logs "built" before
  // "curtain gone", a restart the other way round.
  void initAfterTransition() override { events.emplace_back("curtain gone"); }
  void initStageWithPhysics() override { events.emplace_back("built"); }
  std::vector<std::string> events;

 private:
  std::string getTileMapFileName() const override { return "TMX_1_1.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {178, 120}; }
  Player* getNewPlayer() override { return PlayerFly::create(); }
  // Contacts with the hero are left out, so the number of "hit" entries is the number of bullet
  // contacts with other things.
  void bulletWithObjectBeginContactCallback(GameObject*, Sprite* other, const Contact&) override {
    if (!isHero(other)) events.emplace_back("hit");
  }
};

/// A chapter of two such stages, before the game's own.
constexpr StageIndex kFirst{0, 1};
// Both stages of the chapter use this one function, so going on from 0-1 to 0-2 lands on an
// identical stage.
Scene* newEmptyScene() {
  return make<StageScene<PlatformStageScene, EmptyLayer>>();
}
// These run during static initialisation, before any test opens a stage. The name carries the
// stage's two numbers, so 0-1 has to be "Stage0_1Scene".
const DynamicObjectFactory::Registration first("Stage0_1Scene", newEmptyScene);
const DynamicObjectFactory::Registration second("Stage0_2Scene", newEmptyScene);

// Names a map that cannot be loaded, to make the opening of a stage fail.
class MaplessLayer : public PlatformStageLayer {
 public:
  static MaplessLayer* create() { return make<MaplessLayer>(); }

 private:
  std::string getTileMapFileName() const override { return "TMX_lost.tmx"; }
};

constexpr StageIndex kWithoutMap{0, 9};
const DynamicObjectFactory::Registration mapless("Stage0_9Scene", [] {
  return make<StageScene<PlatformStageScene, MaplessLayer>>();
});

class StageFramework : public testing::Test {
 protected:
  // `pilot` is declared below but, as a member, is built before this body runs, so the stage is
  // already opening here.
  StageFramework() { pilot.awaitCurtain(); }
  EmptyLayer* stage() const { return pilot.stage<EmptyLayer>(); }
  Player* hero() const { return pilot.hero(); }
  void openHint() { pilot.tap(pilot.stageScene()->getOptionLayer()->getPromptBtn()); }
  void failAndRestart() {
    stage()->killHero();
    pilot.restart();
  }

  // With chapter 0 as the unlocked one, a win on 0-1 can be seen to unlock 0-2 while 1-1 stays
  // locked.
  StagePilot pilot{kFirst, {.settings = {{keys::kUnlockedChapter, 0}}}};
};

TEST_F(StageFramework, TheHeroJumpsAsHighAndAsFarAsTheMapsAssume) {
  const Vec2 start = hero()->position();
  float peak = 0;
  // Sampled on frames during the jump, because the top of the arc lies between `jump` and `land`
  // and would otherwise be missed.
  pilot.onFrame = [&] { peak = std::max(peak, hero()->y() - start.y); };
  pilot.steer(eDirection::Right);
  pilot.jump();
  pilot.land();
  EXPECT_NEAR(peak, 175, 1);
  EXPECT_NEAR(hero()->x() - start.x, 193, 3);
}

TEST_F(StageFramework, AirJumpsAreCountedAndComeBackOnLanding) {
  hero()->extraJumps = hero()->extraJumpsLeft = 1;
  for (int round = 1; round <= 2; ++round) {
    // Of three presses the first jumps from the ground, the second uses up the one extra jump and
    // the third is silent. That makes 2 sounds in round one and 4 after round two, but only if
    // landing refills the count.
    for (int press = 0; press < 3; ++press) pilot.press(Key::Space);
    EXPECT_EQ(pilot.sound.timesPlayed("Audio_jump.mp3"), 2 * round);
    pilot.land();
  }
}

TEST_F(StageFramework, AWingedHeroFlapsOnceAPress) {
  addWing(*stage(), hero()->position());
  pilot.frames(3);
  pilot.hold(Key::Space);
  pilot.seconds(2);
  // Two seconds on a held key must still count as one press.
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_jump.mp3"), 1);
  EXPECT_EQ(hero()->pictureName(), "Player_fly_1.png");
}

TEST_F(StageFramework, SomethingThatIsNotStandableGivesNoJump) {
  stage()->addWall({240, 120, 96, 48})->notStandable = true;
  // Drops him onto the wall, whose top is at 168, so that he rests on it when Space is pressed.
  placeHero(pilot, {260, 200});
  pilot.seconds(1);
  pilot.press(Key::Space);
  EXPECT_EQ(hero()->state, Creature::State::Ground);
  EXPECT_FALSE(pilot.sound.played("Audio_jump.mp3"));
}

TEST_F(StageFramework, TheHeroRunsOverTheSeamOfTwoBoxesAndCanJumpFromTheSecond) {
  for (const int x : {240, 288}) stage()->addBrick({x, 216}, Shape::Box);
  // The seam can catch him only within a tenth of a pixel, and a step of his is 2.8.
  for (float start = 250; start < 253; start += 0.05f) {
    // The boxes meet at x 288. Sixty starts, 0.05 apart, cover a whole step of 2.8, so some of
    // them bring him to the seam within the tenth of a pixel that matters.
    placeHero(pilot, {start, 266});
    pilot.seconds(0.2f);
    pilot.walkTo(320);
    ASSERT_TRUE(pilot.isStanding()) << start;
  }
}

TEST_F(StageFramework, TheHeroCanJumpFromALedgeThatHeHasEnteredByItsCorner) {
  EmptyLayer::makeOneWay(stage()->addWall({400, 120, 296, 48}));
  // A jump carries him about 193 pixels on flat ground, so from 186 to 199 his left side would
  // come down at 379 to 392, just short of the ledge's edge at 400. Each start meets that corner a
  // little differently.
  for (float start = 186; start < 200; start += 1) {
    placeHero(pilot, {start, 125});
    pilot.seconds(0.3f);
    pilot.steer(eDirection::Right);
    pilot.jump();
    pilot.seconds(1.5f);
    ASSERT_TRUE(pilot.isStanding()) << start;
    pilot.steer(eDirection::None);
  }
}

TEST_F(StageFramework, AJumpThatACeilingStopsAtOnceLeavesTheHeroStanding) {
  // The underside is 48.7 above the ground at 120, which leaves the hero next to no room to rise.
  stage()->addWall({150, 168.7f, 100, 24});
  pilot.frames(5);
  pilot.jump();
  pilot.seconds(1);
  EXPECT_TRUE(pilot.isStanding());
}

TEST_F(StageFramework, TheHerosLegsGoOnWhileHeWalksIntoAWall) {
  stage()->addWall({210, 120, 24, 96});
  pilot.steer(eDirection::Right);
  pilot.seconds(1);
  for (const char* step : {"Player_walk_1.png", "Player_walk_2.png"}) {
    // The position cannot show this, since the wall holds him still; both pictures of the walk
    // have to turn up instead.
    EXPECT_TRUE(pilot.within(0.3f, [&] { return hero()->pictureName() == step; })) << step;
  }
}

TEST_F(StageFramework, AHiddenBrickStopsOnlyAJumpFromBelow) {
  UnknownBrick* brick = stage()->addHiddenBrick({276, 216}, Shape::Box);
  brick->knockCount = 2;
  std::vector<int> heard;
  brick->onCountChanged = [&](int left) { heard.push_back(left); };
  // Writes -1, which no remaining count can be, to tell a knock on the used-up brick from a
  // counted one in the same list.
  brick->onSolidKnock = [&] { heard.push_back(-1); };
  // Falling from above, he has to pass through the brick and reach the ground at 120 without
  // revealing it.
  placeHero(pilot, {278, 300});
  pilot.seconds(1);
  EXPECT_FALSE(brick->isVisible());
  EXPECT_NEAR(hero()->getMinY(), 120, 1);

  for (int knock = 0; knock < 3; ++knock) pilot.jumpTo(300);
  EXPECT_TRUE(brick->isVisible());
  // A count of 2 gives 1 and then 0 on the first two knocks; the third finds the brick solid and
  // calls `onSolidKnock`.
  EXPECT_THAT(heard, ElementsAre(1, 0, -1));
  EXPECT_EQ(brick->pictureName(), "UnknownBrickOver.png");
}

TEST_F(StageFramework, AFloorThatIsDroppedTakesTheHeroWithIt) {
  stage()->dropFloor(6, 10);
  pilot.awaitFail(4);
  // Tiles are 24 wide, so the hero's start at x 178 is in column 7, and column 8 is part of the
  // same dropped stretch.
  EXPECT_LT(stage()->getPlatformTiles()->tileAt({8, 15})->y(), -200);
}

TEST_F(StageFramework, ASlimeWaitsToLandBeforeItLaughs) {
  Slime* slime = stage()->addSlime({400, 400});
  // Asked for in mid-air at y 400: the picture may change only once the slime is down at 120. The
  // point at x 800 lies to its right, which turns it to a scale of -1.
  slime->laugh({800, 0});
  pilot.until([&] { return slime->pictureName() == "Slime_laugh.png"; });
  EXPECT_NEAR(slime->getMinY(), 120, 2);
  pilot.frames(2);
  EXPECT_EQ(slime->scaleX(), -1);
}

TEST_F(StageFramework, HeldFireShootsAtItsOwnPace) {
  stage()->getDPadLayer()->addBtnFunc2();
  stage()->addSlime({400, 120});
  pilot.hold(Key::Shift);
  pilot.seconds(1);
  pilot.release(Key::Shift);
  // Gives the bullets still in flight time to land before they are counted, and shows that none
  // stays on the stage.
  pilot.seconds(1.1f);
  EXPECT_EQ(std::ranges::count(stage()->events, "hit"), 4);
  EXPECT_FALSE(pilot.picture("RoundBullet.png"));
}

TEST_F(StageFramework, TheHintFreezesTheClockAndTheWorldButNotActions) {
  std::vector<std::string> ran;
  // The clock job is due first, at 0.5 against 0.6. It can only come second if the hint stopped
  // the clock while the action ran on.
  stage()->addCalcTimeJob(0.5f, [&] { ran.emplace_back("clock"); });
  stage()->delayRun(0.6f, [&] { ran.emplace_back("action"); });
  pilot.jump();
  openHint();
  const float height = hero()->y();
  pilot.seconds(1);
  EXPECT_EQ(hero()->y(), height);
  // The first Back closes the hint and must not open the question about leaving as well.
  pilot.press(Key::Back);
  EXPECT_FALSE(pilot.stageScene()->getBackDialog());
  pilot.seconds(1);
  EXPECT_THAT(ran, ElementsAre("action", "clock"));
}

TEST_F(StageFramework, TheSpaceThatClosesTheHintIsNoJump) {
  openHint();
  pilot.press(Key::Space);
  EXPECT_FALSE(pilot.stageScene()->isPromptShowing());
  EXPECT_TRUE(pilot.isStanding());
  // The second press proves that Space was swallowed only once and jumps again when no hint is
  // open.
  pilot.press(Key::Space);
  EXPECT_FALSE(pilot.isStanding());
}

TEST_F(StageFramework, AJobThatAJobQueuesWaitsForTheNextFrame) {
  int step = 0;
  stage()->doJob([&] {
    step = 1;
    // Queued while the queue is being worked off. If it ran in the same pass, `step` would be 2
    // after one frame, and a job that queues itself would never let the frame end.
    stage()->doJob([&] { step = 2; });
  });
  pilot.frames();
  EXPECT_EQ(step, 1);
  pilot.frames();
  EXPECT_EQ(step, 2);
}

TEST_F(StageFramework, AQueuedReactionOutlivesItsContactAndItsNode) {
  GameObject* prop = stage()->giveBody(stage()->addProp("Brick.png", {260, 120}));
  // Stays empty if the reaction never runs, so the comparison at the end fails in that case too.
  std::optional<Vec2> normal;
  prop->onObjectBeginContact = [&](Sprite*, const Contact&) {
    // Destroys the body and takes the node away, while the hero's reaction below still needs a
    // usable contact and its normal.
    prop->destroy();
    prop->removeFromParent();
  };
  prop->onPlayerBeginContact = [&](const Contact& contact) {
    contact.disable();
    normal = contact.normal;
  };
  pilot.runRightUntil(320);
  EXPECT_EQ(normal, Vec2(1, 0));
}

TEST_F(StageFramework, AFailureIsBookedOnceAndRestartsAtTheFurthestCheckpoint) {
  EXPECT_THAT(stage()->events, ElementsAre("built", "curtain gone"));
  // The second number pair is where the hero comes back. He passes the sensors at columns 10 and
  // 13 in that order, but the first leads further, to column 20, so he returns at 20 * 24 = 480
  // and not at 13 * 24 = 312.
  stage()->addSaveSensorT(10, {20, 5});
  stage()->addSaveSensorT(13, {13, 5});
  pilot.walkTo(350);
  stage()->killHero();
  // The attempt is already lost, so neither this win nor the second kill in `failAndRestart` may
  // count: three kills in this test up to the checks below make two deaths.
  stage()->gotoWin(0);
  failAndRestart();
  EXPECT_THAT(stage()->events, ElementsAre("curtain gone", "built"));
  EXPECT_EQ(hero()->getMinX(), 480);
  failAndRestart();
  EXPECT_EQ(pilot.stageScene()->getCurrentIQ(), 150);
  EXPECT_EQ(pilot.store.getInt(keys::kLowestIQ), 150);
  EXPECT_EQ(pilot.store.getInt(keys::kDeathCount), 2);
  EXPECT_FALSE(pilot.stageScene()->getWinLayer());

  // At the largest int one more death has to leave the count where it is, since adding to it would
  // overflow.
  pilot.store.setInt(keys::kDeathCount, std::numeric_limits<int>::max());
  failAndRestart();
  EXPECT_EQ(pilot.store.getInt(keys::kDeathCount), std::numeric_limits<int>::max());
}

TEST_F(StageFramework, TheBackKeyAsksFirstHoweverManyRestartsThereWere) {
  failAndRestart();
  // Weak, so that the test does not itself keep the scene alive and hide that it was left.
  const Weak<Scene> visit = pilot.scene();
  pilot.press(Key::Back);
  pilot.seconds(0.5f);
  pilot.tap(pilot.stageScene()->getBackDialog()->getButton(0));
  pilot.press(Key::Return);
  EXPECT_TRUE(pilot.stageScene()->getBackDialog());
  EXPECT_EQ(pilot.scene(), visit);
}

TEST_F(StageFramework, BeatingTheKingUnlocksTheNextStageAndNeverLocksOne) {
  stage()->addStandardFinalShitKingT(12, 5);
  pilot.steer(eDirection::Right);
  // The hero is frozen when he touches the king, which gives the moment from which the 4.45
  // seconds to the win screen are measured.
  pilot.until([&] { return hero()->isFrozen; });
  const float touched = pilot.elapsed();
  pilot.until([&] { return pilot.stageScene()->getWinLayer(); });
  EXPECT_NEAR(pilot.elapsed() - touched, 4.45f, 0.05f);
  EXPECT_TRUE(pilot.label(localized("WIN_1")));
  EXPECT_EQ(StageMap::furthestUnlockedStage(), (StageIndex{0, 2}));
  EXPECT_FALSE(StageMap::isStageTouchable(1, 1));

  // Puts the player's progress at 3-2, ahead of the stage being played; going on to 0-2 must not
  // set it back.
  pilot.store.setInt(keys::kUnlockedChapter, 3);
  pilot.awaitWin();
  pilot.press(Key::Space);
  EXPECT_EQ(pilot.stageScene()->getSmallLevel(), 2);
  EXPECT_EQ(StageMap::furthestUnlockedStage(), (StageIndex{3, 2}));
  EXPECT_EQ(StageMap::getNextStageIndexWithCurrent(0, 2), (StageIndex{1, 1}));
}

TEST_F(StageFramework, ADeadHeroDoesNotAttackTheKing) {
  stage()->addStandardFinalShitKingT(12, 5);
  stage()->killHero();
  // Column 12 starts at 12 * 24 = 288, so the dead hero is dropped right onto the king.
  placeHero(pilot, {288, 200});
  pilot.awaitFail();
  EXPECT_FALSE(pilot.sound.played("Audio_yell_1.mp3"));
}

/// The sanitizers and the pilot's count of objects are the judges here.
TEST_F(StageFramework, RestartingAtAnyMomentOfTheKingsFallLeavesNothingBehind) {
  // The moments run from the king's first frame to shortly before the win screen would come.
  // `stage()` is asked anew in each round because the restart has replaced the layer.
  for (const float seconds : {0.f, 0.02f, 0.6f, 2.f, 3.f}) {
    stage()->addStandardFinalShitKingT(8, 5);
    stage()->broken(stage()->addBrick({400, 216}, Shape::Edges), 1);
    pilot.frames();
    pilot.seconds(seconds);
    pilot.stageScene()->restart();
    // Longer than the 4.45 seconds from touch to win, so an ending left over from the old attempt
    // would have arrived by now.
    pilot.seconds(5);
    EXPECT_FALSE(stage()->hasEnded());
  }
}

TEST_F(StageFramework, TheCameraGlides) {
  // `placeHero` would snap the view to him. Moving only the node and its body leaves the camera
  // far behind, and three frames bring it just 39 pixels on.
  hero()->setPosition({1500, 144});
  hero()->forceUpdateBox2dTransformByNode();
  pilot.frames(3);
  EXPECT_EQ(stage()->getParaRoot()->x(), -39);
}

TEST(StageCamera, KeepsToTheFarEdgesOfARoomThatIsSmallerThanTheScreen) {
  constexpr Rect kRoom{1000, 100, 960, 400};
  const Pilot pilot({.width = 1067});
  for (const Vec2 target : {Vec2{0, 0}, kRoom.middle(), Vec2{5000, 5000}}) {
    const Vec2 offset = EmptyLayer::viewPointWithin(kRoom, target);
    // The room is 960 by 400 on a screen of 1067 by 480. Its right top corner, (1960, 500), has to
    // land on the screen's, so the offset is (-893, -20) wherever the target is.
    EXPECT_EQ(offset + Vec2(kRoom.right(), kRoom.top()), Vec2(1067, 480));
  }
}

TEST_F(StageFramework, AStageWhoseMapDoesNotLoadIsNotOpenedAndThePlayerIsToldOnStageSelect) {
  StageMap::gotoStage(kWithoutMap.big, kWithoutMap.small);
  pilot.frames();
  EXPECT_TRUE(pilot.scene<StartupScene>());
  EXPECT_TRUE(Pilot::isOnScreen(pilot.label(localized("DAMAGED_FILES"))));
  // Only the fixture's own stage was reported as started; the one that failed to open must not be.
  EXPECT_THAT(pilot.java.levelsStarted, ElementsAre("Level_0_1"));
  EXPECT_THAT(assets().takeMissing(), ElementsAre("TMX_lost.tmx"));
}

TEST_F(StageFramework, ARecordingSkipsStillFramesAndPlaysBackOnAGhost) {
  auto* ghost = Sprite::create();
  const Ref recorder = ReplayManager::create(hero());
  // The second 10 repeats the first and is not stored, which leaves two frames.
  for (const float x : {10, 10, 20}) {
    hero()->setX(x);
    recorder->updateManually(0);
  }
  ASSERT_EQ(recorder->getFrameCount(), 2);
  recorder->replayOn(ghost, 1);
  // `updateManually` records until `replayOn` is called and plays back from then on. Its first
  // call leaves the ghost at 0, where it was created; the next two put it at 10 and 20, and then
  // the playback is over.
  for (const float x : {0, 10, 20}) {
    EXPECT_TRUE(recorder->isRunning());
    recorder->updateManually(0);
    EXPECT_EQ(ghost->x(), x);
  }
  EXPECT_FALSE(recorder->isRunning());
  EXPECT_EQ(ghost->pictureName(), hero()->pictureName());
}

}  // namespace
}  // namespace game
