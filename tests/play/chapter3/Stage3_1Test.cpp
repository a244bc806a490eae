#include "game/overlays/OptionLayer.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/TalkBox.h"
#include "play/StageTables.h"
#include "walkthroughs/Hammer.h"
#include "walkthroughs/Stage3_1.h"

namespace game {
namespace {

constexpr StageIndex kStage{3, 1};

/// Lays these bridges one after the other; the hero must fall within `gap`, which is in tiles.
std::function<void(StagePilot&)> fallsAfter(std::vector<int> spans, std::pair<float, float> gap) {
  return [=](StagePilot& pilot) {
    const Vec2 cloud = pilot.onScreen({1150, 370});
    pilot.fingerDown(cloud, 1);
    pilot.fingerMove(cloud - Vec2{300, 0}, 1);
    pilot.fingerUp(1);
    for (const int span : spans) layBridge(pilot, span);
    pilot.surviveUntil([&] { return pilot.hero()->y() < 0; });
    EXPECT_GT(pilot.hero()->x(), tiles(gap.first));
    EXPECT_LT(pilot.hero()->x(), tiles(gap.second));
  };
}

void waitUnderTheCloud(StagePilot& pilot) {
  stage3_1::playToTheCloud(pilot);
  layBridge(pilot, 240);
  layBridge(pilot, 264);
}

const Trap kTraps[] = {
    {"TooShort", kStage, {}, fallsAfter({162}, {11, 18}), "Audio_boos.mp3"},
    {"TooLong", kStage, {}, fallsAfter({270}, {22, 27}), "Audio_boos.mp3"},
    {"SlidingLanding", kStage, {}, fallsAfter({168, 234}, {22, 32}), "Audio_miss.mp3"},
    {"Dropping", kStage, {}, waitUnderTheCloud, "Audio_sting.mp3"},
    {"BreakingColumn", kStage, {}, fallsAfter({264, 240, 240, 258}, {50, 61}), "Audio_brick_broken.mp3"},
};
STAGE_TABLE(Stage3_1, TrapTest, kTraps);

const Checkpoint kCheckpoints[] = {
    {"LastLanding", kStage, {1430, 200}, {1512, 144}, stage3_1::playFromTheLaser},
};
STAGE_TABLE(Stage3_1, CheckpointTest, kCheckpoints);

TEST(Stage3_1, AchievementProud) {
  StagePilot pilot(kStage);
  stage3_1::playToTheLaser(pilot);
  EXPECT_FALSE(AchievementManager::isAccomplished("Proud"));
  layBridge(pilot, 300);
  pilot.awaitFail();
  EXPECT_TRUE(AchievementManager::isAccomplished("Proud"));
  EXPECT_TRUE(pilot.label(localized("STAGE_3_1_HELLO_PROMPT_2")));
}

TEST(Stage3_1, TheHumOfOneAttemptEndsWithIt) {
  StagePilot pilot(kStage);
  stage3_1::playToTheLaser(pilot);
  EXPECT_EQ(pilot.sound.loops.size(), 1);
  layBridge(pilot, 30);
  pilot.restart();
  pilot.seconds(1);
  EXPECT_EQ(pilot.sound.loops.size(), 1);
}

TEST(Stage3_1, ATapWithinOneFrameLeavesTheHammer) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  pilot.fingerDown(StagePilot::middleOf(pilot.picture("Thumb_dpad_hammer.png")));
  pilot.fingerUp();
  pilot.frames(2);
  EXPECT_TRUE(pilot.picture("Thumb_dpad_hammer.png"));
}

TEST(Stage3_1, NoDragOfTheHintButtonOpensItOrCostsTheNextClick) {
  for (const Vec2 pull : {Vec2{-20, 0}, Vec2{0, -60}, Vec2{-200, -200}}) {
    StagePilot pilot(kStage);
    pilot.awaitCurtain();
    const Node* button = pilot.stageScene()->getOptionLayer()->getPromptBtn();
    const Vec2 home = button->position();
    pilot.drag(home, home + pull);
    EXPECT_EQ(button->position() == home, pull.length() < 80);
    EXPECT_FALSE(pilot.stageScene()->isPromptShowing());
    pilot.tap(button);
    EXPECT_TRUE(pilot.stageScene()->isPromptShowing());
  }
}

// The hint button, dragged down to hold back the laser, is where the hero has his say only on a narrow
// screen.
// At 640 the walkthrough leaves the dragged Hint button over the corner of the bubble's place. Pushed below
// the button, as the bar pushes it, the bubble would lie in the snow with its tail in the ground: it steps
// aside.
TEST(Stage3_1, TheVictoryBubbleStaysByTheHeroUnlessTheDraggedButtonIsInItsWay) {
  const auto onScreen = [](const Node* node) {
    return node->parent()->toWorldTransform().enclose(node->box());
  };
  for (const int width : {640, 800, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    stage3_1::playToTheLaser(pilot);
    stage3_1::playFromTheLaser(pilot);
    const TalkBox* bubble = pilot.find<TalkBox>();
    ASSERT_TRUE(bubble) << width;
    const Player* hero = pilot.hero();
    const Vec2 place = hero->position() + Vec2{hero->scaleX() > 0 ? 20.f : -20.f, 18};
    const Rect shown = onScreen(bubble);
    const Rect button = onScreen(pilot.stageScene()->getOptionLayer()->getPromptBtn());
    const Vec2 moved = bubble->position() - place;
    const bool isInTheWay = Rect::at(shown.origin() - moved, shown.size()).overlaps(button);
    EXPECT_EQ(isInTheWay, width == 640) << width;
    EXPECT_EQ(moved.y, 0) << width;
    if (isInTheWay) {
      EXPECT_FLOAT_EQ(shown.left(), button.right() + 4) << width;
      EXPECT_LE(shown.right(), static_cast<float>(width)) << width;
    } else {
      EXPECT_EQ(moved.x, 0) << width;
    }
  }
}

}  // namespace
}  // namespace game
