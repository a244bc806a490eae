/*
 * Plays stage 2-6, where a hero who has died on something leaves a body that the next attempt can
 * stand on. The table covers the traps, and the single tests carry state across restart() to show
 * when a body stays and what it is good for. Others follow the rhyme's board over several widths
 * and languages, and tap it for an achievement.
 */
#include "game/stages/chapter2/Stage2_6.h"

#include <optional>

#include "game/objects/HelloBoard.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/MyScale9Sprite.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage2_6.h"

namespace game {
namespace {

constexpr StageIndex kStage{2, 6};

void waitWhereItWasSafe(StagePilot& pilot) {
  pilot.walkTo(360);
  EXPECT_EQ(pilot.pictures("RotateStick_long.png").size(), 3u);
  EXPECT_FALSE(pilot.picture("RotateStick.png"));
  placeHero(pilot, {400, 240});
}

void stepOnTheFalseFloor(StagePilot& pilot) {
  // A sine below -0.9 holds within about 26 degrees of three quarters of a turn, so he sets off
  // only during that part of the stick's rotation.
  pilot.surviveUntil([&] { return std::sin(pilot.stage<Stage2_6Layer>()->getEndStick()->angle()) < -0.9f; });
  pilot.steer(eDirection::Right);
}

const Trap kTraps[] = {
    {"FalseFloorAtTheStart", kStage, {}, {}, "Audio_brick_broken.mp3"},
    {"Stick", kStage, Vec2{470, 96}, {}, "Audio_sting.mp3"},
    {"Lever", kStage, Vec2{330, 144}, waitWhereItWasSafe, "Switch_machine_on_in_black.png"},
    {"FalseFloorAtTheEnd", kStage, Vec2{1000, 144}, stepOnTheFalseFloor, "Audio_brick_broken.mp3"},
};
STAGE_TABLE(Stage2_6, TrapTest, kTraps);

TEST(Stage2_6, OnlyAHeroWhoLayOnSomethingStays) {
  StagePilot pilot(kStage);
  pilot.restart();
  EXPECT_FALSE(pilot.picture("Player_cry_3.png"));

  placeHero(pilot, {490, 96});
  // Walking from 490 back to 480 turns him left, which is why the body is expected near 480 with a
  // negative scaleX.
  pilot.walkTo(480);
  pilot.restart();
  const Node* corpse = pilot.picture("Player_cry_3.png");
  ASSERT_TRUE(corpse);
  EXPECT_NEAR(corpse->x(), 480, 3);
  EXPECT_LT(corpse->scaleX(), 0);
  placeHero(pilot, {458, 130});
  pilot.land();
  EXPECT_TRUE(pilot.hero()->standOn(corpse));
}

TEST(Stage2_6, TheWallIsTooHighWithoutACorpseAndOneAtItsFootWillDo) {
  StagePilot pilot(kStage);
  stage2_6::playToTheWall(pilot);
  // The jump that falls short also prepares the second half: he ends at the wall's foot, and the
  // restart leaves his body there as a step for the jump to 612.
  pilot.jumpTo(660);
  EXPECT_LT(pilot.hero()->x(), 624);
  pilot.restart();
  stage2_6::playToTheWall(pilot);
  pilot.jumpTo(612);
  pilot.jumpTo(660);
  EXPECT_NEAR(pilot.hero()->getMinY(), 288, 1);
}

// The rhyme is read from the start and from the first ledge, where the hero waits for the stick.
TEST(Stage2_6, TheRhymeIsWholeOnTheScreenFromTheStartToTheEndOfTheFirstLedge) {
  for (const int width : {640, 800, 1067}) {
    for (const char* language : {"en", "zh_cn", "zh_tw"}) {
      StagePilot pilot(kStage, {.width = width, .language = language});
      const auto* board = pilot.find<HelloBoard>();
      std::optional<float> cutAt;
      pilot.onFrame = [&] {
        const std::initializer_list<const Node*> parts{board->getScale9Sprite(), board->getContentLabel(),
                                                       board->getEmojiSprite()};
        for (const Node* part : parts) {
          // Keeps the first x only, so a failure names the place where the board began to be cut.
          if (!cutAt && !Pilot::isWhollyOnScreen(part)) cutAt = pilot.hero()->x();
        }
      };
      pilot.dropTo(400);
      pilot.walkTo(432);
      pilot.seconds(3);
      pilot.onFrame = {};
      // The streamed text is evaluated only on failure, which means that cutAt holds a value, so
      // an empty optional is not dereferenced.
      EXPECT_FALSE(cutAt) << "at " << width << " in " << language << ", with the hero at x " << *cutAt;
    }
  }
}

TEST(Stage2_6, AchievementPoet) {
  StagePilot pilot(kStage);
  pilot.dropTo(200);
  EXPECT_FALSE(AchievementManager::isAccomplished("Poet"));
  for (int taps = 0; taps < 2; ++taps) pilot.tap(pilot.picture("HelloBoard.png"));
  pilot.seconds(1);
  EXPECT_TRUE(AchievementManager::isAccomplished("Poet"));
  EXPECT_TRUE(pilot.label(localized("STAGE_2_6_HELLO_2")));
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_congratulations.mp3"), 1);
}

}  // namespace
}  // namespace game
