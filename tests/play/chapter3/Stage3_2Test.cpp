/*
 * Plays stage 3-2, with its darts, river, pit and beast. The routines build on one another:
 * jumping the river starts from where sitting out the darts ends, and the test of the low flight
 * reuses that same wait. Tests of the beast reach into the layer to move it or to silence its
 * contact callback, so that one effect can be watched alone.
 */
#include "game/stages/chapter3/Stage3_2.h"

#include "play/StageTables.h"
#include "walkthroughs/Stage3_2.h"

namespace game {
namespace {

constexpr StageIndex kStage{3, 2};
constexpr Vec2 kAtTheWing{2256, 120};

void flyBareheaded(StagePilot& pilot) {
  placeHero(pilot, {600, 120});
  pilot.runLeftUntil(512);
  runRight(pilot);
}

void sitOutTheDartsInTheHedge(StagePilot& pilot) {
  pilot.walkTo(1170);
  pilot.walkTo(410);
  pilot.seconds(2);
}

void jumpTheRiverInTheHedge(StagePilot& pilot) {
  sitOutTheDartsInTheHedge(pilot);
  // The wait before this leaves him at 410, so he has 54 px of run before the jump at 356.
  pilot.runLeftUntil(356);
  pilot.jump();
}

void jumpBackOverThePit(StagePilot& pilot) {
  pilot.runLeftUntil(1672);
  pilot.jump();
}

void drinkThePoison(StagePilot& pilot) {
  pilot.jumpTo(2520);
  pilot.seconds(1);
  placeHero(pilot, {2500, 362});
}

const Trap kTraps[] = {
    {"Darts", kStage, {}, runLeft, "Audio_sting.mp3"},
    {"DartsWithOnlyTheWing", kStage, kAtTheWing, flyBareheaded, "Audio_sting.mp3"},
    {"RiverWithOnlyTheHedge", kStage, {}, jumpTheRiverInTheHedge, "Audio_laugh.mp3"},
    {"Pit", kStage, Vec2{1440, 120}, runRight, "Audio_sting.mp3"},
    {"FallingStep", kStage, Vec2{1700, 120}, jumpBackOverThePit, "Audio_sting.mp3"},
    {"Beast", kStage, Vec2{1930, 120}, {}, "Audio_en.mp3"},
    {"Poison", kStage, Vec2{2498, 120}, drinkThePoison, "Audio_hero_dual_death.mp3"},
};
STAGE_TABLE(Stage3_2, TrapTest, kTraps);

TEST(Stage3_2, TheSignUrgesTwiceAwayFromAKingWhoIsOutOfSight) {
  StagePilot pilot(kStage, {.width = 1067});
  pilot.until([&] { return pilot.picture("HelloBoard2.png"); });
  // Needs the wait before it: until the sign has appeared, "not there" would be true at once and
  // the count of sounds would be read too early.
  pilot.until([&] { return !pilot.picture("HelloBoard2.png"); });
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_go.mp3"), 2);
  pilot.walkTo(705);
  // Map x 696 lies on the screen's left edge, so the hero at 705 is only 9 px inside the view and
  // whatever stands further left is hidden.
  EXPECT_EQ(pilot.onScreen({696, 0}).x, 0);
  pilot.walkTo(580);
  pilot.seconds(1);
  EXPECT_TRUE(pilot.isOnScreen(pilot.stage()->getShitKing()));
}

TEST(Stage3_2, TheMarkStaysPutOnceTheBeastHasBrokenTheHedge) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  auto* stage = pilot.stage<Stage3_2Layer>();
  pilot.walkTo(1100);
  pilot.jumpTo(1100);
  EXPECT_FLOAT_EQ(stage->getRedMark()->x(), 1224);

  stage->getCnm()->setPosition({1340, 120});
  stage->getCnm()->forceUpdateBox2dTransformByNode();
  stage->getCnm()->setSpeedY(1);  // A body that is asleep meets nothing.
  pilot.until([&] { return !stage->getCover(); });
  pilot.jumpTo(1100);
  EXPECT_FLOAT_EQ(stage->getRedMark()->x(), 1224);
}

TEST(Stage3_2, AHedgeThatFliesLowShovesTheKingInPlainSight) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, kAtTheWing);
  pilot.until([&] { return pilot.picture("Thumb_dpad_fly.png"); });
  placeHero(pilot, {1090, 120});
  sitOutTheDartsInTheHedge(pilot);
  const ShitKing* king = pilot.stage()->getShitKing();
  const float throne = king->x();
  runLeft(pilot);
  // Ten flaps at most, 0.45 s apart, so a hero who gets stuck ends the loop after about 4.5 s
  // instead of hanging the test.
  for (int flap = 0; flap < 10 && pilot.hero()->x() > 150; ++flap) {
    pilot.tapJump();
    pilot.seconds(0.45f);
  }
  EXPECT_LT(king->x(), throne - 5);
}

TEST(Stage3_2, ABulletThatMeetsTrunkAndNeckAtOnceCountsOnce) {
  StagePilot pilot(kStage);
  stage3_2::fetchTheGun(pilot);
  // Fired from within the beast's shoulder, so that nothing can be met first.
  Creature* beast = pilot.stage<Stage3_2Layer>()->getCnm();
  // The hero is about to be put inside the beast, and its reaction to touching him must not end
  // the attempt before the shot.
  beast->onPlayerBeginContact = nullptr;
  placeHero(pilot, {beast->x() - 10, 205});
  pilot.press(Key::Shift);
  pilot.frames(10);
  // One hit takes 14 to 13; counting trunk and neck separately would show 12/14.
  EXPECT_TRUE(pilot.label("HP\n13/14"));
}

TEST(Stage3_2, AchievementCnm) {
  StagePilot pilot(kStage);
  stage3_2::fetchTheGun(pilot);
  stage3_2::shootTheBeast(pilot);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_slime_hurt.mp3"), 13);
  EXPECT_FALSE(pilot.picture("Thumb_dpad_fire.png"));
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Cnm"));
}

}  // namespace
}  // namespace game
