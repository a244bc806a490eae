/*
 * Drives stage select and the achievements panel with taps, drags and wheel notches, and judges
 * the result by what is on screen, in the store and in the lists of sounds and started levels.
 * Settings are seeded before the launch, since they decide which stages are open and which records
 * show. A switch of panels takes time, which is why waits of 1.1 seconds stand before checks that
 * need the panel at rest.
 */
#include <algorithm>

#include "game/services/AchievementManager.h"
#include "play/frontend/MenuPilot.h"

namespace game {
namespace {

using namespace front_end;

// With start marked as pressed, the start button leads to stage select; otherwise the choice of
// difficulty would come first.
PilotOptions unlockedUpTo(StageIndex stage) {
  return {.settings = {{keys::kStartWasPressed, true},
                       {keys::kUnlockedChapter, stage.big},
                       {keys::kUnlockedStage, stage.small}}};
}

TEST(StageSelect, LockedStagesCannotBeOpened) {
  MenuPilot pilot(unlockedUpTo({1, 1}));
  pressStart(pilot);
  for (const StageIndex locked : {StageIndex{1, 2}, {1, 6}, {2, 1}, {4, 6}}) {
    turnToPage(pilot, locked.big);
    EXPECT_EQ(stageBox(pilot, locked)->opacity(), 50);
    // The number of effects played tells whether the box answered: it must be the same after the
    // tap.
    const std::size_t clicks = pilot.sound.effects.size();
    pilot.tap(stageBox(pilot, locked));
    EXPECT_EQ(pilot.sound.effects.size(), clicks);
  }
  selectStage(pilot, {1, 1});
  // The list holds each start since the launch, so a single entry also proves that no tap on a
  // locked box opened a stage.
  EXPECT_EQ(pilot.java.levelsStarted, std::vector<std::string>{"Level_1_1"});
}

TEST(StageSelect, OpensOnTheFurthestChapterAndThenOnTheLastPlayed) {
  // The seeded chapter 5 lies beyond page 4, and page 4 is what has to show.
  MenuPilot pilot(unlockedUpTo({5, 1}));
  pressStart(pilot);
  pilot.seconds(1.1f);
  EXPECT_TRUE(pilot.says("CHAPTER_4"));
  EXPECT_TRUE(pilot.isOnScreen(stageBox(pilot, {4, 2})));

  // Playing a stage of chapter 2 makes it the last played, which from now on outranks the furthest
  // chapter.
  selectStage(pilot, {2, 1});
  pilot.awaitCurtain();
  pilot.tapPicture("Thumb_back.png");
  EXPECT_TRUE(pilot.says("CHAPTER_2"));
}

TEST(StageSelect, AnArrowIsDimAndDeafAtItsEndEvenIfItWasStillFadingIn) {
  MenuPilot pilot(unlockedUpTo({1, 1}));
  pressStart(pilot);
  // There is no wait after pressStart, so the page turns while the arrow may still be fading in.
  // That fade must not end by undoing the dimming.
  turnToPage(pilot, 0);
  pilot.tapPicture("StageSelect_btn_left.png");
  EXPECT_EQ(pilot.picture("StageSelect_btn_left.png")->opacity(), 100);
  EXPECT_TRUE(pilot.says("CHAPTER_0"));
  EXPECT_TRUE(pilot.shows("StageSelect_box_prologue.png"));
}

TEST(StageSelect, TheArrowsTakeAClickAsFarOffAsAPadButtonWouldAndTheWheelTurnsNoPage) {
  MenuPilot pilot(unlockedUpTo({1, 1}));
  pressStart(pilot);
  pilot.seconds(1.1f);
  const Node* left = pilot.picture("StageSelect_btn_left.png");
  const Node* right = pilot.picture("StageSelect_btn_right.png");
  const Rect leftBefore = Rect::around(left->worldPosition(), left->size());
  // The clicks build on each other: from chapter 1, three to the right reach 4 and three to the
  // left lead back to 1. Each lands 36 units from the arrow's middle.
  const struct {
    const Node* arrow;
    Vec2 off;
    std::string_view page;
  } clicks[] = {{right, {36, 0}, "CHAPTER_2"}, {right, {-36, 0}, "CHAPTER_3"}, {right, {0, 36}, "CHAPTER_4"},
                {left, {36, 0}, "CHAPTER_3"},  {left, {-36, 0}, "CHAPTER_2"},  {left, {0, -36}, "CHAPTER_1"}};
  for (const auto& [arrow, off, page] : clicks) {
    // On a narrow screen an arrow lies nearer the edge than that, and the edge is as far as a finger gets.
    const Vec2 aim = Pilot::middleOf(arrow) + off;
    pilot.tap({std::clamp(aim.x, 0.0f, visibleSize().width - 1), aim.y});
    pilot.seconds(0.3f);
    EXPECT_TRUE(pilot.says(page)) << page;
  }
  EXPECT_EQ(Rect::around(left->worldPosition(), left->size()), leftBefore);

  // Notches on both axes at once, so that neither direction may turn the page.
  pilot.scroll(visibleSize().middle(), {-3, -3});
  pilot.seconds(0.3f);
  EXPECT_TRUE(pilot.says("CHAPTER_1"));
  EXPECT_TRUE(pilot.isOnScreen(stageBox(pilot, {1, 1})));
}

TEST(StageSelect, ThePrologueCanBeReplayedAndReturnsToTheFirstChapter) {
  MenuPilot pilot(unlockedUpTo({3, 2}));
  pressStart(pilot);
  turnToPage(pilot, 0);
  pilot.tapPicture("StageSelect_box_prologue.png");
  ASSERT_FALSE(pilot.scene<StartupScene>());
  // The first press only asks whether to leave; the second one leaves.
  pilot.pressBack();
  pilot.pressBack();
  EXPECT_TRUE(pilot.says("CHAPTER_1"));
}

class AchievementsScreen : public testing::Test {
 protected:
  // The members are built before this body runs, so the pilot already stands at the title here.
  AchievementsScreen() { pilot.tapPicture("Thumb_achievement.png"); }

  // Compares the whole text, unlike pilot.label, which is content with a part of it.
  Label* titleOf(std::string_view id) {
    return pilot.find<Label>(
        [&](Label& label) { return label.text() == AchievementManager::getRawTitleByID(id); });
  }

  // Has to stay above pilot, whose initializer reads it: members are built in the order of their
  // declaration.
  const std::string bombKey = keys::achievementUnlocked("Bomb");
  MenuPilot pilot{{.settings = {{bombKey, true}, {keys::kDeathCount, 77}, {keys::kLowestIQ, -150}}}};
};

TEST_F(AchievementsScreen, ShowsTheRecordsAndPutsWhatIsUnlockedFirst) {
  EXPECT_TRUE(pilot.label("77") && pilot.label("-150") && pilot.label("1/30"));
  EXPECT_EQ(titleOf("Bomb")->opacity(), 255);
  EXPECT_EQ(titleOf("Loyalty")->opacity(), 50);
  // World y grows upwards, so the greater y is the higher place in the grid.
  EXPECT_GT(titleOf("Bomb")->worldPosition().y, titleOf("Loyalty")->worldPosition().y);
}

TEST_F(AchievementsScreen, ScrollsToAButtonThatClearsTheRecordsOnlyOnAYes) {
  // says() wants the label on screen and not merely in the scene, so it is false while the button
  // lies outside the view.
  EXPECT_FALSE(pilot.says("ACHIEVE_SCENE_CLEAR_RECORD"));
  pilot.scrollAchievementsToTheEnd();
  tapText(pilot, "ACHIEVE_SCENE_CLEAR_RECORD");
  tapText(pilot, "NO");
  EXPECT_TRUE(pilot.store.getBool(bombKey));

  tapText(pilot, "ACHIEVE_SCENE_CLEAR_RECORD");
  tapText(pilot, "YES");
  EXPECT_FALSE(pilot.store.getBool(bombKey));
  EXPECT_FALSE(pilot.says("ACHIEVE_SCENE_CLEAR_RECORD_DESC"));
  EXPECT_TRUE(pilot.label("250") && pilot.label("0/30") && !pilot.label("77"));
  EXPECT_EQ(titleOf("Bomb")->opacity(), 50);
}

TEST_F(AchievementsScreen, TheWheelAndATouchpadScrollTheGridAsADragDoes) {
  const Vec2 overTheGrid{visibleSize().width / 2, 200};
  for (int notch = 0; notch < 40; ++notch) pilot.scroll(overTheGrid, {0, -1});
  EXPECT_TRUE(pilot.says("ACHIEVE_SCENE_CLEAR_RECORD"));
  EXPECT_FALSE(pilot.isOnScreen(pilot.label("77")));

  // 400 strokes of a tenth of a notch undo the 40 whole notches above. The slight sideways share
  // of each stroke must not get in the way.
  for (int stroke = 0; stroke < 400; ++stroke) pilot.scroll(overTheGrid, {0.01f, 0.1f});
  EXPECT_FALSE(pilot.says("ACHIEVE_SCENE_CLEAR_RECORD"));
  EXPECT_TRUE(pilot.isOnScreen(pilot.label("77")));
}

}  // namespace
}  // namespace game
