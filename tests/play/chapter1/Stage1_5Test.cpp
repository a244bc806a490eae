/*
 * Plays stage 1-5, where the hero picks up a gun and can shoot the slimes, a cloud, a stick and a
 * beast beyond a pit. Much depends on whether he is armed, so tests either pass over the gun's
 * corner first or leave it out on purpose. placeHero then takes him straight to the scene in
 * question. The last test replaces the stage's map with an edited copy to show that the falling
 * bank copes with missing tiles.
 */
#include "game/objects/Slime.h"
#include "game/overlays/OptionLayer.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/TalkBox.h"
#include "play/StageTables.h"
#include "support/MapEdits.h"
#include "support/TempFolder.h"
#include "walkthroughs/Stage1_5.h"

namespace game {
namespace {

using namespace stage1_5;

constexpr StageIndex kStage{1, 5};
constexpr Vec2 kAtTheGun{420, 120};
constexpr Vec2 kBeyondThePit{1740, 120};

/// The hero takes the gun, and is put there.
void placeArmedHero(StagePilot& pilot, Vec2 corner) {
  // The stop at the gun must come before the move to the corner. Without it he would arrive
  // unarmed, which is the state that WithoutTheGunThereIsNoMissile sets up.
  pilot.awaitCurtain();
  placeHero(pilot, kAtTheGun);
  placeHero(pilot, corner);
}

void jumpAtTheBoy(StagePilot& pilot) {
  pilot.runRightUntil(745);
  pilot.jump();
}

// He goes as far as 660 and back to 490 before he jumps up. The last leap is the one that meets
// the boy downstairs, so the two rows differ only in what he did before it.
void changeFloors(StagePilot& pilot) {
  pilot.walkTo(660);
  pilot.walkTo(490);
  pilot.jumpTo(590);
  jumpAtTheBoy(pilot);
}

// The wait for the shield makes sure that the bullet was answered by it before the row looks for
// the laugh.
void shootTheBoy(StagePilot& pilot) {
  pilot.walkTo(660);
  fire(pilot);
  pilot.surviveUntil([&] { return pilot.picture("ShieldForSlime.png"); });
}

// The row starts him at the gun, so he is armed when he is put beyond the pit. Shot from 1950, the
// beast must still stop him when he runs on.
void shootAndWalkOn(StagePilot& pilot) {
  placeHero(pilot, kBeyondThePit);
  pilot.walkTo(1950);
  fire(pilot);
  runRight(pilot);
}

// He starts at 1740 and leaps from 1700, back towards the pit. The test with the edited maps uses
// the same move.
void fleeOverThePit(StagePilot& pilot) {
  pilot.runLeftUntil(1700);
  pilot.jump();
}

const Trap kTraps[] = {
    {"BoyDownstairs", kStage, Vec2{560, 120}, jumpAtTheBoy, "Slime_laugh.png"},
    {"BoyUpstairs", kStage, Vec2{560, 120}, changeFloors, "Slime_laugh.png"},
    {"ReflectedBullet", kStage, kAtTheGun, shootTheBoy, "Audio_laugh.mp3"},
    {"Cloud", kStage, Vec2{1046, 264}, [](StagePilot& pilot) { pilot.jump(); }, "Cloud_0_bad.png"},
    {"StickSpeedsUp", kStage, Vec2{1324, 120}, runRight, "Audio_shit_fly.mp3"},
    {"BulletproofBeast", kStage, kAtTheGun, shootAndWalkOn, "Cnm_emoji_angry.png"},
    {"FallingBank", kStage, kBeyondThePit, fleeOverThePit, "Pt_rt.png"},
};
STAGE_TABLE(Stage1_5, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"Couple", kStage, {912, 120}, {912, 120}, playFromTheCouple},
    {"Pit", kStage, {1488, 120}, {1488, 120}, playFromThePit},
};
STAGE_TABLE(Stage1_5, CheckpointTest, kCheckpoints);

TEST(Stage1_5, TheShotGirlAndTheShotCloudAreHarmless) {
  StagePilot pilot(kStage);
  placeArmedHero(pilot, {340, 120});
  pilot.runLeftUntil(310);
  pilot.jumpTo(220);
  // A positive horizontal speed picks out a slime on its way to the right.
  pilot.surviveUntil([&] { return pilot.find<Slime>([](Slime& slime) { return slime.getSpeed().x > 0; }); });
  // Having jumped left, he takes ten pixels to the right, so that his last move before firing goes
  // the way the slime runs.
  pilot.walkTo(pilot.hero()->x() + 10);
  fire(pilot);
  pilot.surviveUntil([&] { return pilot.picture("Slime_tear.png"); });
  // The walk to 640 leads past the girl; she is harmless if he gets there alive.
  pilot.walkTo(640);

  placeHero(pilot, {900, 390});
  fire(pilot);
  pilot.surviveUntil([&] { return pilot.picture("Cloud_0_cute.png"); });
  // The flinch is read shortly after the cloud has changed, as a left edge short of 1020.
  pilot.seconds(0.15f);
  EXPECT_LT(pilot.picture("Cloud_0_cute.png")->box().left(), 1020) << "it did not flinch";
  // The Cloud trap starts from this same corner and ends badly, so only the earlier shot can make
  // this jump harmless.
  placeHero(pilot, {1046, 264});
  pilot.jumpTo(1056);
}

TEST(Stage1_5, TheStickGrowsAtTheThirdHit) {
  StagePilot pilot(kStage);
  placeArmedHero(pilot, {1110, 120});
  for (int hit = 1; hit <= 3; ++hit) {
    // Checked before each shot: on the third pass two hits have landed and the stick must still be
    // short.
    EXPECT_FALSE(pilot.picture("RotateStick_long.png"));
    fireAtHeight(pilot, 230);
  }
  EXPECT_TRUE(pilot.picture("RotateStick_long.png"));
  EXPECT_FALSE(pilot.picture("RotateStick.png"));
  EXPECT_TRUE(pilot.picture("UnknownBrickOver_crevice_3.png"));
}

TEST(Stage1_5, OnlyALongDragUncoversTheMissile) {
  StagePilot pilot(kStage);
  placeArmedHero(pilot, kBeyondThePit);
  const Node* fireButton = pilot.picture("Thumb_dpad_fire.png");
  // The first drag, 70 pixels up, is too short: a tap at home brings no missile. The second goes
  // far enough to leave the button at the middle of the screen. home is kept from the first drag
  // because the button has moved by then.
  const Vec2 home = dragFireButtonTo(pilot, fireButton->position() + Vec2{0, 70});
  pilot.tap(home);
  EXPECT_FALSE(pilot.sound.played("Audio_missile.mp3"));

  dragFireButtonTo(pilot, {100, 300});
  EXPECT_EQ(fireButton->x(), visibleSize().width / 2);
  pilot.tap(home);
  // The second tap finds nothing left to launch, so the sound count stays at one.
  pilot.tap(home);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_missile.mp3"), 1);
}

TEST(Stage1_5, WithoutTheGunThereIsNoMissile) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  placeHero(pilot, kBeyondThePit);
  EXPECT_TRUE(pilot.label(localized("STAGE_1_5_CNM_1")));
  EXPECT_FALSE(pilot.picture("Thumb_dpad_missile.png"));
  pilot.awaitFail();
  EXPECT_TRUE(pilot.label(localized("STAGE_1_5_CNM_3")));
  pilot.restart();
}

/// It walks across the whole screen, under the option bar.
TEST(Stage1_5, TheBeastsBubbleStaysBelowTheOptionBar) {
  for (const int width : {640, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    pilot.awaitCurtain();
    placeHero(pilot, kBeyondThePit);
    // The lower edge of the hint button stands for that of the bar. The bubble's top, its local
    // height at x 0, is turned into world coordinates to be comparable.
    const float barBottom = pilot.stageScene()->getOptionLayer()->getPromptBtn()->getMinY();
    for (const int line : {1, 2, 3}) {
      pilot.until([&] { return pilot.label(localized("STAGE_1_5_CNM_%d", line)); });
      const auto* bubble = pilot.find<TalkBox>();
      EXPECT_LT(bubble->toWorld({0, bubble->height()}).y, barBottom) << width << ", line " << line;
    }
  }
}

TEST(Stage1_5, AchievementBelieve) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  pilot.walkTo(312);
  EXPECT_FALSE(AchievementManager::isAccomplished("Believe"));
  pilot.jump();
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Believe"));
}

/// A changed map may lack the sprig that grows out of the falling bank, or the turf that holds it.
TEST(Stage1_5, TheBankFallsWithWhateverItHas) {
  // Each pass empties one cell, column 64 or 63 of row 15, and then watches the bank's own tile in
  // column 62.
  for (const Cell cleared : {Cell{64, 15}, Cell{63, 15}}) {
    SCOPED_TRACE(testing::Message() << "without (" << cleared.column << ", " << cleared.row << ")");
    // Declared before the pilot, the folder is destroyed after it, so the assets exist for as long
    // as the stage may read them.
    const TempFolder folder;
    layOutAssetsWithMap(folder.path(), "TMX_1_5.tmx", [&](pugi::xml_document& map) {
      // In TMX tile data 0 means an empty cell. The grid is indexed by row first, then column.
      changeCells(map, "Platform", [&](Cells& cells) { cells[cleared.row][cleared.column] = 0; });
    });
    StagePilot pilot(kStage, {.assetFolder = folder.path()});
    pilot.awaitCurtain();
    placeHero(pilot, kBeyondThePit);
    fleeOverThePit(pilot);
    pilot.awaitFail();
    EXPECT_TRUE(pilot.picture("Pt_rt.png"));
    EXPECT_LT(pilot.stage()->getPlatformTiles()->tileAt({62, 15})->y(), 0) << "the bank stands";
  }
}

}  // namespace
}  // namespace game
