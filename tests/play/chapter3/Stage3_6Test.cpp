/*
 * Plays stage 3-6, a battle between two castles in which units are bought by tapping buttons. Most
 * tests begin with skipTheTalk, and those about the beast go on through rouseTheBeast or the same
 * steps by hand: explode the money board, besiege, then clear the way to the girl button. They
 * read castles, units and buttons through the layer and judge the rest by pictures and sounds.
 */
#include "game/overlays/OptionLayer.h"
#include "game/stages/chapter3/Stage3_6.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage3_6.h"

namespace game {
namespace {

using namespace stage3_6;

constexpr StageIndex kStage{3, 6};

// Works on a first attempt only, because it taps the SKIP label, which is not there after a
// restart. The reference belongs to the current attempt, so a test that restarts has to fetch the
// layer again.
Stage3_6Layer& skipTheTalk(StagePilot& pilot) {
  pilot.awaitCurtain();
  pilot.tap(pilot.label(localized("SKIP")));
  return *pilot.stage<Stage3_6Layer>();
}

Stage3_6Layer& rouseTheBeast(StagePilot& pilot) {
  Stage3_6Layer& battle = skipTheTalk(pilot);
  explodeTheMoneyBoard(pilot);
  besiege(pilot);
  return battle;
}

template <class Kind>
std::size_t countLiving(StagePilot& pilot) {
  // Units that are dead but not yet removed would otherwise be counted.
  return pilot.findAll<Kind>([](Kind& unit) { return !unit.isDead; }).size();
}

void buyNobody(StagePilot& pilot) {
  const Stage3_6Layer& battle = skipTheTalk(pilot);
  pilot.until([&] { return battle.hasEnded(); }, 60);
  EXPECT_EQ(battle.getCnm(), nullptr);
}

void tapWhereTheButtonIsHidden(StagePilot& pilot) {
  const Stage3_6Layer& battle = rouseTheBeast(pilot);
  pilot.tap(battle.getGirlCnmBtn());
  // The tap on the covered button changed nothing; the same tap after the board is dragged aside
  // turns the beast.
  EXPECT_TRUE(pilot.picture("Warrior_cnm.png"));
  dragTheBoardAside(pilot);
  pilot.tap(battle.getGirlCnmBtn());
  EXPECT_TRUE(pilot.picture("Cnm.png"));
  pilot.until([&] { return battle.hasEnded(); }, 20);
  EXPECT_EQ(battle.getWrCastleRight()->getCurHealth(), 28);
}

void sendTheGirlTooLate(StagePilot& pilot) {
  const Stage3_6Layer& battle = rouseTheBeast(pilot);
  uncoverTheGirlButton(pilot);
  pilot.until([&] { return pilot.sound.played("Audio_en.mp3"); }, 20);
  pilot.tap(battle.getGirlCnmBtn());
  EXPECT_FALSE(pilot.picture("Cnm_girl.png"));
}

const Trap kTraps[] = {
    {"Slimes", kStage, {}, buyNobody, "Player_cry.png"},
    {"Beast", kStage, {}, tapWhereTheButtonIsHidden, "Audio_hit_4.mp3"},
    {"GirlTooLate", kStage, {}, sendTheGirlTooLate, "Audio_hit_4.mp3"},
};
STAGE_TABLE(Stage3_6, TrapTest, kTraps);

TEST(Stage3_6, AchievementTemper) {
  StagePilot pilot(kStage);
  const Stage3_6Layer& battle = skipTheTalk(pilot);
  const auto buy = [&](int times) {
    for (int i = 0; i < times; ++i) pilot.tap(battle.getRangedBtn());
  };
  // Two taps buy a shooter each and four find too little money. Those four crack the board a first
  // time, 15 more make 19 and the fourth crack, and the twentieth removes it.
  buy(2 + 4);
  EXPECT_EQ(battle.getMoneyBoard()->title()->text(), "$   20");
  EXPECT_TRUE(pilot.picture("OptionLayer_btn_2_crevice_1.png"));
  buy(15);
  EXPECT_TRUE(pilot.picture("OptionLayer_btn_2_crevice_4.png"));
  buy(1);
  EXPECT_FALSE(battle.getMoneyBoard()->isVisible());
  EXPECT_EQ(countLiving<WarriorRanger>(pilot), 2u);
  buy(15);
  // With the board gone, 15 taps add only eight shooters to the two, so ten living ones are the
  // most he gets here.
  EXPECT_EQ(countLiving<WarriorRanger>(pilot), 10u);
  EXPECT_FALSE(AchievementManager::isAccomplished("Temper"));
  pilot.seconds(2);
  EXPECT_TRUE(AchievementManager::isAccomplished("Temper"));
}

TEST(Stage3_6, ASwordThatOvertakesTheShootersTakesTheBlows) {
  StagePilot pilot(kStage);
  const Stage3_6Layer& battle = skipTheTalk(pilot);
  tapBriskly(pilot, battle.getRangedBtn());
  tapBriskly(pilot, battle.getMeleeBtn());
  pilot.until([&] { return pilot.picture("Slime_tear.png"); }, 20);
  EXPECT_EQ(pilot.find<WarriorRanger>()->getCurHealth(), 15);
  EXPECT_LT(pilot.find<WarriorMelee>()->getCurHealth(), 36);
}

TEST(Stage3_6, NobodyIsHurtWhileTheHintIsOpen) {
  StagePilot pilot(kStage);
  const Stage3_6Layer& battle = skipTheTalk(pilot);
  // Waits for a bullet in flight, so that the open hint has something to hold still.
  pilot.until([&] { return pilot.picture("RoundBullet.png"); }, 30);
  pilot.tap(battle.getOptionLayer()->getPromptBtn());
  const int health = battle.getWrCastleLeft()->getCurHealth();
  const std::size_t bullets = pilot.pictures("RoundBullet.png").size();
  pilot.seconds(5);
  // Shows that the castle had already been hit, which makes the unchanged health afterwards mean
  // something.
  EXPECT_LT(health, 150);
  EXPECT_EQ(battle.getWrCastleLeft()->getCurHealth(), health);
  EXPECT_EQ(pilot.pictures("RoundBullet.png").size(), bullets);
}

TEST(Stage3_6, ARestartSkipsTheTalkAndASmallBeastCanBeTurnedToo) {
  StagePilot pilot(kStage);
  buyNobody(pilot);
  pilot.restart();
  const Stage3_6Layer& battle = *pilot.stage<Stage3_6Layer>();
  EXPECT_FALSE(pilot.label(localized("SKIP")));
  explodeTheMoneyBoard(pilot);
  besiege(pilot);
  dragTheBoardAside(pilot);
  // As if a quick player had dragged it away before the beast was out, which leaves the beast small.
  battle.getGrowBtn()->shift({110, 60});
  pilot.tap(battle.getGirlCnmBtn());
  // Taken before the picture changes, to check that the turned beast still stands on the same
  // ground.
  const float hooves = battle.getCnm()->getMinY();
  pilot.until([&] { return pilot.picture("Cnm_cute.png"); });
  pilot.frames();
  EXPECT_NEAR(battle.getCnm()->getMinY(), hooves, 1);
  pilot.awaitWin(30);
}

TEST(Stage3_6, TheFirstCastleToFallDecides) {
  StagePilot pilot(kStage);
  const Stage3_6Layer& battle = skipTheTalk(pilot);
  // The right castle falls a second before the left, and the later loss must not undo the win.
  battle.getWrCastleRight()->dead();
  pilot.seconds(1);
  battle.getWrCastleLeft()->dead();
  pilot.awaitWin();
}

}  // namespace
}  // namespace game
