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

/// Whether the tail's line, from its tip on, passes through `target`.
bool pointsAt(const TalkBox* bubble, const Rect& target) {
  const Vec2 tip = bubble->getTailTip();
  const Vec2 way = bubble->getTailWay();
  for (float step = 0; step < 200; step += 0.25f) {
    if (target.contains(tip + way * (step / way.length()))) return true;
  }
  return false;
}

bool isApart(const Rect& a, const Rect& b) {
  constexpr float kLeeway = 0.01f;
  return a.right() <= b.left() + kLeeway || b.right() <= a.left() + kLeeway ||
         a.top() <= b.bottom() + kLeeway || b.top() <= a.bottom() + kLeeway;
}

/// The hint button, dragged down to hold back the laser, stays wherever the player left it, and the hero has
/// his say when he has struck the king. Tried over drops around the walkthrough's, at every width; only the
/// drops that still win count. The highest rows leave the button just above the bubble's place, where it
/// pushes the bubble down.
class Stage3_1VictoryBubble : public testing::TestWithParam<const char*> {};

TEST_P(Stage3_1VictoryBubble, StandsClearOfTheBarAndPointsAtTheHeroWhereverTheHintButtonWasDropped) {
  constexpr float kGap = 4;
  for (const int width : {640, 720, 800, 1067}) {
    int wins = 0;
    for (int across = -60; across <= 80; across += 20) {
      for (int up = 170; up <= 330; up += 20) {
        SCOPED_TRACE(testing::Message() << "at " << width << ", dropped at " << across << ", " << up);
        StagePilot pilot(kStage, {.width = width, .language = GetParam()});
        stage3_1::playToTheLaser(pilot);
        const OptionLayer* bar = pilot.stageScene()->getOptionLayer();
        const Vec2 grip = StagePilot::middleOf(bar->getPromptBtn());
        pilot.drag(grip, {visibleSize().width / 2 + static_cast<float>(across), static_cast<float>(up)},
                   0.8f);
        layBridge(pilot, 300);
        pilot.until([&] { return pilot.find<TalkBox>() || pilot.hero()->isDead; });
        const TalkBox* bubble = pilot.find<TalkBox>();
        if (!bubble) continue;
        ++wins;
        const Node* map = pilot.stage()->getMap();
        const Rect shown = bubble->box();
        const Rect hero = pilot.hero()->box();
        const Rect screen = map->toWorldTransform().inverse().enclose(Rect::at({}, visibleSize()));
        const Rect place = Rect::at(pilot.hero()->position() + Vec2{20, 18}, shown.size());
        bool isPlaceClear = true;
        const std::pair<const char*, const Node*> buttons[] = {
            {"back", bar->getBackBtn()}, {"speaker", bar->getSpeakerBtn()}, {"hint", bar->getPromptBtn()}};
        for (const auto& [name, button] : buttons) {
          const Rect box = OptionLayer::getBoxIn(map, button);
          const Rect kept{box.x - kGap, box.y - kGap, box.width + 2 * kGap, box.height + 2 * kGap};
          EXPECT_TRUE(isApart(shown, kept)) << "in the way of the " << name << " button";
          isPlaceClear = isPlaceClear && isApart(place, kept);
        }
        EXPECT_GE(shown.left(), screen.left());
        EXPECT_LE(shown.right(), screen.right());
        EXPECT_LE(shown.top(), screen.top());
        // Its tail ends above his middle, and no nearer the dead king on his right than where it ends when
        // nothing is in the bubble's way, 14 px in from the bubble's corner.
        EXPECT_TRUE(pointsAt(bubble, hero));
        EXPECT_GE(bubble->getTailTip().y, hero.middle().y);
        EXPECT_LE(bubble->getTailTip().x, place.left() + 14);
        if (isPlaceClear && place.right() <= screen.right()) {
          EXPECT_EQ(shown, place);
        }
      }
    }
    EXPECT_GT(wins, 20) << width;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Stage3_1VictoryBubble, testing::Values("en", "zh_cn", "zh_tw"),
                         [](const testing::TestParamInfo<const char*>& run) {
                           return std::string(run.param);
                         });

}  // namespace
}  // namespace game
