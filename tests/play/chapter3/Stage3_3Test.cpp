/*
 * Plays stage 3-3, a descent through a tower while the view scrolls down. The trap routines share
 * the walkthrough's legs, which must run in order: to the fake float, to the switch, then to the
 * last float. The layout tests play almost nothing; they bring map and widget boxes into screen
 * coordinates and compare them at several widths.
 */
#include "game/stages/chapter3/Stage3_3.h"

#include "game/overlays/DPadLayer.h"
#include "game/widgets/MyLabelTTF.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage3_3.h"

namespace game {
namespace {

constexpr StageIndex kStage{3, 3};

// Joins both legs from the start of the stage. The function of the same name in stage3_3 does only
// the second, so unqualified calls below mean this one, and the qualified one needs
// descendToTheFake first.
void descendToTheSwitch(StagePilot& pilot) {
  stage3_3::descendToTheFake(pilot);
  stage3_3::descendToTheSwitch(pilot);
}

void outrunTheView(StagePilot& pilot) {
  pilot.walkTo(168);
  pilot.until([&] { return pilot.stage()->hasEnded(); });
  // The saws' rows expect this sound, so its absence shows that he was lost to the view and not to
  // them.
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_sting.mp3"), 0);
}

void trustTheFake(StagePilot& pilot) {
  stage3_3::descendToTheFake(pilot);
  pilot.steer(eDirection::Right);
}

void jumpIntoTheHiddenBrick(StagePilot& pilot) {
  descendToTheSwitch(pilot);
  pilot.walkTo(205);
  pilot.jumpTo(205);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_gold.mp3"), 1);
}

void waitOnTheLastFloat(StagePilot& pilot) {
  descendToTheSwitch(pilot);
  stage3_3::reachTheLastFloat(pilot);
}

const Trap kTraps[] = {
    {"TopSaws", kStage, {}, {}, "Audio_sting.mp3"},
    {"BelowTheView", kStage, {}, outrunTheView, "Audio_boos.mp3"},
    {"FakeFloat", kStage, {}, trustTheFake, "Audio_laugh.mp3"},
    {"HiddenBrickAndBottomSaws", kStage, {}, jumpIntoTheHiddenBrick, "Audio_sting.mp3"},
    {"LastFloatWithoutDragging", kStage, {}, waitOnTheLastFloat, "PromptFlag_1_no.png"},
};
STAGE_TABLE(Stage3_3, TrapTest, kTraps);

TEST(Stage3_3, BeforeTheSwitchTheMarkedFloatOnlySwapsTheArrows) {
  StagePilot pilot(kStage);
  stage3_3::descendToTheFake(pilot);
  stage3_3::stepDown(pilot, 136, 90);
  stage3_3::stepDown(pilot, 136, 240);
  pilot.walkTo(240);
  const DPadLayer* pad = pilot.stage()->getDPadLayer();
  // The first arrow standing right of the second means that they have changed places, while the
  // view still scrolls as before.
  EXPECT_GT(pad->getBtnDir1()->x(), pad->getBtnDir2()->x());
  EXPECT_TRUE(pilot.stage<Stage3_3Layer>()->isScrollingDown());
}

// A node's box is in its parent's coordinates, so it is the parent's transform that is applied;
// the node must have a parent.
Rect onScreen(const Node* node) {
  return node->parent()->toWorldTransform().enclose(node->box());
}

// Looks at the horizontal extent only, and lets edges touch: a box that ends at 100 is beside one
// that begins at 100.
bool isBeside(const Rect& box, const Rect& inside) {
  return box.right() <= inside.left() || box.left() >= inside.right();
}

// A narrow screen leaves the pad's arrows less room than they take beside a tower in its middle.
TEST(Stage3_3, ThePadTheSignAndTheBoardLeaveTheTowerClear) {
  for (const int width : {640, 700, 800, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    const auto* stage = pilot.stage<Stage3_3Layer>();
    const Rect inside = Rect::at(pilot.onScreen({0, 0}), {stage->getMap()->width(), visibleSize().height});
    const DPadLayer* pad = stage->getDPadLayer();
    for (const MyButton* button : {pad->getBtnDir1(), pad->getBtnDir2(), pad->getBtnFunc1()}) {
      EXPECT_TRUE(isBeside(button->box(), inside)) << width;
    }
    const Rect sign = onScreen(pilot.picture("HelloBoard2.png"));
    for (const Node* wall : pilot.pictures("SepVer.png")) {
      // The sign has to miss only the walls, so unlike the board's parts it may stand between
      // them.
      EXPECT_FALSE(sign.overlaps(onScreen(wall))) << width;
    }
    const Node* emoji = pilot.picture("HelloBoard_emoji_smile.png");
    for (const Node* part : {emoji, static_cast<const Node*>(stage->getHello()->getContentLabel())}) {
      const Rect box = onScreen(part);
      EXPECT_TRUE(isBeside(box, inside)) << width;
      // Being beside the tower is not enough, as a part pushed too far right would pass that check
      // while leaving the screen.
      EXPECT_LE(box.right(), visibleSize().width) << width;
    }
  }
}

// The views beside the tower are as wide as the widest screen leaves them, and are cut by the edge of any
// other.
TEST(Stage3_3, TheScreensEdgeCutsNoTreeOrIgloo) {
  for (const int width : {640, 700, 800, 853, 960, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    const float left = pilot.onScreen({0, 0}).x;
    const Rect tower{left - 16, 0, pilot.stage()->getMap()->width() + 32, visibleSize().height};
    int shown = 0;
    for (const char* picture : {"Tower_pines.png", "Tower_igloo.png", "Tower_pine.png"}) {
      for (const Node* prop : pilot.pictures(picture)) {
        const Rect box = onScreen(prop);
        const bool isWhole = box.left() >= 0 && box.right() <= visibleSize().width;
        // A prop must be wholly in or wholly out. On a 640 screen, one from 600 to 660 fails,
        // while one from 640 to 700 passes as unseen.
        EXPECT_TRUE(isWhole || box.right() <= 0 || box.left() >= visibleSize().width)
            << picture << " at " << width;
        EXPECT_TRUE(isBeside(box, tower)) << picture << " at " << width;
        shown += isWhole ? 1 : 0;
      }
    }
    // Without this, a width at which no prop was in view would pass unnoticed.
    EXPECT_GE(shown, 1) << width;
  }
}

TEST(Stage3_3, AchievementWoman) {
  StagePilot pilot(kStage, {.width = 640});
  pilot.seconds(1.5f);
  const MyLabelTTF* label = pilot.stage<Stage3_3Layer>()->getHello()->getContentLabel();
  EXPECT_EQ(label->text(), fillIn(localized("STAGE_3_3_HELLO_MAN"), 46));
  pilot.tap(label);
  EXPECT_EQ(label->text(), fillIn(localized("STAGE_3_3_HELLO_WOMAN"), 46));
  EXPECT_TRUE(AchievementManager::isAccomplished("Woman"));
  pilot.awaitFail();
}

}  // namespace
}  // namespace game
