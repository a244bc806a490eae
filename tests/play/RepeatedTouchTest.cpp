// A body of several fixtures reports one touch several times, and a queued touch may arrive late. These tests
// deliver such reports by hand, since no steering brings them about for certain.

#include "game/objects/Slime.h"
#include "game/overlays/DPadLayer.h"
#include "game/stages/common/RotatingStick.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage2_3.h"

namespace game {
namespace {

/// The object that covers `point`, and reacts to the hero.
GameObject* trapAt(StagePilot& pilot, Vec2 point) {
  return pilot.find<GameObject>(
      [&](GameObject& object) { return object.onPlayerBeginContact && object.box().contains(point); });
}

void touchTwice(GameObject* object, Vec2 normal = {0, 1}) {
  Contact contact;
  contact.normal = normal;
  for (int touch = 0; touch < 2; ++touch) object->onPlayerBeginContact(contact);
}

GameObject* fireOnce(StagePilot& pilot) {
  pilot.stage()->getDPadLayer()->addBtnFunc2();
  pilot.press(Key::Shift);
  return asGameObject(pilot.picture("RoundBullet.png"));
}

TEST(RepeatedTouch, Stage1_5ReflectsNoBulletThatHasExpired) {
  StagePilot pilot({1, 5});
  pilot.awaitCurtain();
  GameObject* bullet = fireOnce(pilot);
  bullet->onObjectBeginContact(pilot.find<Slime>(), {});
  bullet->destroy();
  pilot.frames(2);
  EXPECT_FALSE(pilot.sound.played("Audio_ting.mp3"));
}

TEST(RepeatedTouch, Stage2_2BreaksItsBrickAndAngersItsSlimeOnce) {
  StagePilot pilot({2, 2});
  touchTwice(trapAt(pilot, {504, 216}));
  touchTwice(trapAt(pilot, {1055, 400}));
  pilot.seconds(1.2f);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_brick_broken.mp3"), 1);
  EXPECT_EQ(pilot.pictures("BrickChip.png").size(), 4);
  EXPECT_EQ(pilot.pictures("Talkbox2_right_bottom.png").size(), 1);
}

TEST(RepeatedTouch, Stage2_3LetsTwoFingersDropTheKingOnce) {
  StagePilot pilot({2, 3});
  pilot.awaitCurtain();
  stage2_3::answerUpTo(pilot, 8);
  const Vec2 slime = StagePilot::middleOf(pilot.find<ShitKing>()->parent());
  for (const int finger : {0, 1}) pilot.fingerDown(slime, finger);
  pilot.fingerMove(pilot.onScreen(stage2_3::kLeftBox), 0);
  pilot.fingerMove(pilot.onScreen(stage2_3::kRightBox), 1);
  for (const int finger : {0, 1}) pilot.fingerUp(finger);
  pilot.frames();
  // Two drops in one frame would be heard as one, but the second would take the king on to the other box.
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_misc_1.mp3"), 1);
  EXPECT_TRUE(
      StagePilot::boxOnScreen(pilot.find<ShitKing>()->parent()).contains(pilot.onScreen(stage2_3::kLeftBox)));
}

TEST(RepeatedTouch, Stage2_5SetsItsBombOffOnce) {
  StagePilot pilot({2, 5});
  pilot.awaitCurtain();
  placeHero(pilot, {986, 120});
  pilot.jump();
  pilot.seconds(1);
  auto* bombSlime = dynamic_cast<Slime*>(pilot.picture("Slime_tear.png"));
  for (int touch = 0; touch < 2; ++touch) pilot.find<RotatingStick>()->onObjectBeginContact(bombSlime, {});
  pilot.frames(2);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_bomb.mp3"), 1);
  EXPECT_EQ(pilot.pictures("PrompaLayer_explosion.png").size(), 1);
}

TEST(RepeatedTouch, Stage2_5HasNoDeathFromAKingWhoHasBeenShot) {
  StagePilot pilot({2, 5});
  pilot.awaitCurtain();
  placeHero(pilot, {1350, 360});
  ShitKing* king = pilot.stage()->getShitKing();
  fireOnce(pilot)->onObjectBeginContact(king, {});
  pilot.frames(2);
  touchTwice(king);
  EXPECT_FALSE(pilot.hero()->isDead);
}

TEST(RepeatedTouch, Stage4_2SmashesABrickOnce) {
  StagePilot pilot({4, 2});
  pilot.scene<PlatformStageScene>()->respawnPoint = tiles(47, 8);
  pilot.stageScene()->restart();
  touchTwice(trapAt(pilot, tiles(47, 15)));
  pilot.frames();
  // Two smashes in one frame would be heard as one, but not seen as one.
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_brick_broken.mp3"), 1);
  EXPECT_EQ(pilot.pictures("BrickChip.png").size(), 4);
}

}  // namespace
}  // namespace game
