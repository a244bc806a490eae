#include "game/stages/chapter1/Stage1_6.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage1_6.h"

namespace game {
namespace {

using namespace stage1_6;

constexpr StageIndex kStage{1, 6};

void hideBehindTheDoor(StagePilot& pilot) {
  skipTheTalk(pilot);
  placeHero(pilot, {pilot.stage<Stage1_6Layer>()->getCastle()->x() + 50, 96});
}

void waitForTheFlood(StagePilot& pilot) {
  skipTheTalk(pilot);
  surviveTwoRounds(pilot);
  jumpSlimes(pilot, 3);
}

const Trap kTraps[] = {
    {"FirstSlime", kStage, {}, skipTheTalk, "Audio_sting.mp3"},
    {"SlimeTurnsRound", kStage, {}, hideBehindTheDoor, "Audio_sting.mp3"},
    {"Flood", kStage, {}, waitForTheFlood, "Audio_yell_2.mp3"},
};
STAGE_TABLE(Stage1_6, TrapTest, kTraps);

TEST(Stage1_6, WalkthroughSkippingTheTalkAtAnyLine) {
  for (const auto& [width, linesHeard] : {std::pair{640, 0}, {800, 1}, {1067, 2}}) {
    SCOPED_TRACE(width);
    StagePilot pilot(kStage, {.width = width});
    pilot.awaitCurtain();
    for (int line = 0; line < linesHeard; ++line) pilot.continueDialog();
    skipTheTalk(pilot);
    EXPECT_EQ(pilot.findAll<ShitKing>().size(), 1u);
    EXPECT_EQ(pilot.findAll<Slime>().size(), 1u);
    winTheFight(pilot);
    EXPECT_FALSE(pilot.sound.played("Audio_yell_2.mp3")) << "the flood came";
  }
}

TEST(Stage1_6, ARestartGoesStraightToTheFight) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  skipTheTalk(pilot);
  pilot.restart();
  EXPECT_FALSE(pilot.find<CinemaBars>());
  winTheFight(pilot);
}

TEST(Stage1_6, AchievementAssasin) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  skipTheTalk(pilot);
  EXPECT_FALSE(AchievementManager::isAccomplished("Assasin"));
  winTheFight(pilot);
  EXPECT_TRUE(AchievementManager::isAccomplished("Assasin"));
}

}  // namespace
}  // namespace game
