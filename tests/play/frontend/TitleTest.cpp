/*
 * Checks what a returning player meets between the splash and the first stage: panels, corner
 * buttons, the rating offer, the choice of difficulty and the little show on the title. A
 * MenuPilot begins at the settled title, and the seeded launch count and start mark decide what
 * opens from there. What leaves the game is read from the pilot's record of Java calls. Where
 * something has to last, the pilot relaunches and looks again. The show is followed by its
 * pictures and not by the clock.
 */
#include <limits>
#include <set>

#include "game/frontend/DifficultySelectScene.h"
#include "game/frontend/title/Skit.h"
#include "play/frontend/MenuPilot.h"

namespace game {
namespace {

using namespace front_end;

constexpr std::string_view kSign = "Startup_title_frame.png";
constexpr std::string_view kStageSelect = "StageSelect_frame.png";
constexpr std::string_view kAchievements = "AchieveLayer_frame.png";
constexpr std::string_view kAbout = "Black_logo_quorvane.png";
constexpr std::string_view kRating = "RateUsDialog.png";

TEST(Splash, CannotBeHurried) {
  // Without this mark the splash would lead to the prologue and not to the title.
  Pilot pilot({.settings = {{keys::kTitleWasReached, true}}});
  pilot.seconds(0.5f);
  EXPECT_EQ(pilot.picture("Splash_logo_quorvane.png")->opacity(), 255);
  pilot.tap({400, 240});
  pilot.press(Key::Back);
  // Neither the tap nor the Back key may shorten the splash, or be kept and end the game once the
  // title is there.
  pilot.until([&] { return pilot.scene<StartupScene>(); });
  EXPECT_NEAR(pilot.elapsed(), 1.6f, 0.05f);
  EXPECT_FALSE(director().hasEnded());
  EXPECT_EQ(pilot.sound.music, "Audio_bgm_into_the_castle.mp3");
}

TEST(Title, BackClosesTheDialogThenThePanelThenTheGame) {
  MenuPilot pilot({.settings = {{keys::kStartWasPressed, true}}});
  pressStart(pilot);
  pilot.seconds(1.1f);
  pilot.tapPicture("Startup_btn_about.png");
  ASSERT_TRUE(pilot.shows(kAbout));
  // The corner button is still in the scene under the dialog, so the tap can be aimed at it and
  // must be stopped on the way.
  pilot.tapPicture("Thumb_share.png");
  EXPECT_EQ(pilot.java.shares, 0) << "the veil let a touch through";

  pilot.pressBack();
  EXPECT_FALSE(pilot.shows(kAbout));
  EXPECT_TRUE(pilot.shows(kStageSelect));
  pilot.pressBack();
  EXPECT_FALSE(pilot.shows(kStageSelect));
  EXPECT_TRUE(pilot.shows(kSign));
  EXPECT_FALSE(director().hasEnded());
  pilot.press(Key::Back);
  EXPECT_EQ(pilot.java.cleanUps, 1);
  EXPECT_TRUE(director().hasEnded());
}

TEST(Title, ASwitchAskedForDuringAnotherHappensAfterIt) {
  MenuPilot pilot({.settings = {{keys::kStartWasPressed, true}}});
  pressStart(pilot);
  // pressStart has only just set off the switch to stage select, so this request falls into the
  // middle of it. The 1.1 seconds within tapPicture finish the first switch, and the second one
  // needs the next 1.1.
  pilot.tapPicture("Thumb_achievement.png");
  EXPECT_TRUE(pilot.shows(kStageSelect));
  pilot.seconds(1.1f);
  EXPECT_TRUE(pilot.shows(kAchievements));
  EXPECT_FALSE(pilot.shows(kStageSelect) || pilot.shows(kSign) || pilot.shows("StageSelect_btn_left.png"));
  tapText(pilot, "BACK");
  pilot.seconds(1.1f);
  EXPECT_TRUE(pilot.shows(kSign));
}

TEST(Title, TheCornerButtonsShareRateAndSilence) {
  MenuPilot pilot;
  pilot.tapPicture("Thumb_share.png");
  pilot.tapPicture("Thumb_rateus.png");
  EXPECT_EQ(pilot.java.shares, 1);
  EXPECT_EQ(pilot.java.ratings, 1);
  pilot.tapPicture("Thumb_speaker_on.png");
  EXPECT_EQ(pilot.sound.music, "");

  // The silence has to outlast the launch, so it cannot be kept in the running game alone.
  pilot.relaunch();
  awaitTitle(pilot);
  EXPECT_EQ(pilot.sound.music, "");
  pilot.tapPicture("Thumb_speaker_off.png");
  EXPECT_EQ(pilot.sound.music, "Audio_bgm_into_the_castle.mp3");
}

TEST(Title, TheScreensEdgeCutsNothingOnTheLawn) {
  for (const int width : {640, 660, 800, 900, 960, 1067}) {
    MenuPilot pilot({.width = width});
    int treesInView = 0;
    for (const char* file :
         {"Startup_tree.png", "Startup_fence.png", "Startup_flowers.png", "Startup_bush.png"}) {
      for (const Node* prop : pilot.pictures(file)) {
        const Rect box = prop->box();
        const bool inView = box.left() >= 0 && box.right() <= width;
        // Each prop is either wholly in view or wholly outside; one that just touches the edge
        // from outside counts as outside.
        EXPECT_TRUE(inView || box.right() <= 0 || box.left() >= width) << file << " at " << width;
        if (file == std::string_view("Startup_tree.png")) treesInView += inView;
      }
    }
    // The trees need a width of 960: at 900 there is none in view, at 960 and 1067 there are two.
    EXPECT_EQ(treesInView, width >= 960 ? 2 : 0) << width;
  }
}

TEST(Rating, IsOfferedAgainOnlyAfterNextTime) {
  struct Answer {
    std::string_view key;
    int ratings;
    bool asksAgain;
  };
  for (const auto [key, ratings, asksAgain] : {Answer{"RATE_US_RATE", 1, false},
                                               {"RATE_US_NEVER_AGAIN", 0, false},
                                               {"RATE_US_NEXT_TIME", 0, true}}) {
    SCOPED_TRACE(key);
    MenuPilot pilot({.settings = {{keys::kLaunchCount, 2}}});
    tapText(pilot, key);
    EXPECT_FALSE(pilot.shows(kRating));
    EXPECT_EQ(pilot.java.ratings, ratings);
    // The answer must be written at once, since an unsaved one would be lost if the game were
    // ended here.
    EXPECT_FALSE(pilot.store.hasUnsavedChanges());
    pilot.relaunch();
    awaitTitle(pilot);
    EXPECT_EQ(pilot.shows(kRating), asksAgain);
  }
}

TEST(Rating, ComingBackToTheTitleIsNoNewLaunch) {
  MenuPilot pilot({.settings = {{keys::kLaunchCount, 2}}});
  ASSERT_TRUE(pilot.shows(kRating));
  pilot.pressBack();
  playFromTitleToFirstStage(pilot);
  pilot.awaitCurtain();
  pilot.tapPicture("Thumb_back.png");
  EXPECT_TRUE(pilot.shows(kStageSelect));
  EXPECT_FALSE(pilot.shows(kRating));
  // The seeded 2 and this one launch make 3; the return from the stage adds nothing.
  EXPECT_EQ(pilot.store.getInt(keys::kLaunchCount), 3);
}

TEST(Rating, TheLaunchCountStopsAtTheLargestNumber) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // One more would overflow an int, so the count has to stay where it is and still bring up the
  // offer.
  MenuPilot pilot({.settings = {{keys::kLaunchCount, kMost}}});
  EXPECT_TRUE(pilot.shows(kRating));
  EXPECT_EQ(pilot.store.getInt(keys::kLaunchCount), kMost);
}

TEST(Difficulty, OnlyEasySurvivesAndItsConsoleLeadsToTheFirstStage) {
  MenuPilot pilot;
  pressStart(pilot);
  tapText(pilot, "DIFFICULTY_VERY_VERY_EASY");
  tapText(pilot, "DIFFICULTY_VERY_EASY");
  // Back does not lead away from this screen, while Backspace does, as the next test shows.
  pilot.pressBack();
  ASSERT_TRUE(pilot.scene<DifficultySelectScene>());
  EXPECT_EQ(pilot.sound.music, "");
  // The two buttons that were tapped have broken into 8 chips, and one button is left.
  EXPECT_EQ(pilot.pictures("BrickChip.png").size(), 8u);
  EXPECT_EQ(pilot.pictures("MyDialog_btn.png").size(), 1u);

  tapText(pilot, "DIFFICULTY_EASY");
  tapText(pilot, "DIFFICULTY_EASY");
  // Once, although the button was tapped twice: the second tap must set nothing off.
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_misc_2.mp3"), 1);
  const std::string done = localized("DIFFICULTY_INFO_SUFIX");
  // The suffix is added to a line that is done, so the text is awaited with it and not as soon as
  // the line appears.
  pilot.until([&] { return pilot.label(localized("DIFFICULTY_INFO_8") + done); });
  EXPECT_TRUE(pilot.label(fillIn(localized("DIFFICULTY_INFO_5"), 250) + done));
  pilot.until([&] { return pilot.stageScene(); }, 1.1f);
  EXPECT_EQ(pilot.java.levelsStarted, std::vector<std::string>{"Level_1_1"});
}

TEST(Difficulty, BackspaceLeavesForStageSelect) {
  MenuPilot pilot;
  pressStart(pilot);
  pilot.press(Key::Backspace);
  EXPECT_TRUE(pilot.shows(kStageSelect));
  EXPECT_FALSE(pilot.shows(kSign));
}

TEST(TitleShow, TheIntroPullsTheStartButtonDownWithBothHangingFromIt) {
  MenuPilot pilot;
  const Node* button = pilot.picture("Startup_btn_start.png");
  pilot.until([&] { return button->y() < 40; });
  // The button's own point (0, 0) lies on its lower edge, and the boxes of both actors must reach
  // that height.
  const float bottomEdge = button->toWorld({}).y;
  for (const Node* actor : {pilot.picture("Player_jump.png"), pilot.picture("Slime_hands_up.png")}) {
    EXPECT_TRUE(actor->box().contains({actor->x(), bottomEdge}));
  }
  pilot.until([&] { return button->rotation() < -24; });
  EXPECT_NEAR(button->y(), -6, 0.01f);
}

/// Watches the skit that is playing to its end, and returns which punchline it showed.
std::string watchSkit(MenuPilot& pilot) {
  constexpr std::string_view kPunchlines[] = {"ShieldForSlime.png",   "Shine.png",
                                              "Sword_to_left.png",    "LoveHeart_4.png",
                                              "Slime_laugh_huge.png", "Slime_laugh_saw.png"};
  // A weak pointer turns null when the skit is destroyed, which is how its end is noticed; a plain
  // pointer would be left dangling.
  const Weak<Skit> skit = pilot.find<Skit>();
  std::string punchline;
  pilot.until(
      [&] {
        for (const std::string_view picture : kPunchlines) {
          // Only the first punchline counts. If none is seen, the result stays empty.
          if (punchline.empty() && pilot.shows(picture)) punchline = picture;
        }
        return !skit;
      },
      40);
  return punchline;
}

class TitleShowTest : public testing::TestWithParam<int> {};

TEST_P(TitleShowTest, SixGagsRepeatInOneOrderAndLeaveNothingBehind) {
  MenuPilot pilot({.width = GetParam()});
  watchSkit(pilot);  // The intro.
  // Notes the number of nodes after each gag along with its punchline, so a node left behind makes
  // a later round differ from the first.
  const auto watchRound = [&] {
    std::vector<std::pair<std::string, std::size_t>> round;
    // The next skit must be playing as soon as one ends, or watchSkit would return at once with an
    // empty name.
    for (int gag = 0; gag < 6; ++gag) {
      std::string punchline = watchSkit(pilot);
      round.emplace_back(std::move(punchline), pilot.findAll<Node>().size());
    }
    return round;
  };

  const auto first = watchRound();
  const int objects = Object::liveCount();
  // Holds the empty string from the start, so that a gag without a punchline fails just as a
  // repeated one does.
  std::set<std::string> punchlines{""};
  for (const auto& [punchline, nodes] : first) EXPECT_TRUE(punchlines.insert(punchline).second) << punchline;
  for (int round = 0; round < 5; ++round) EXPECT_EQ(watchRound(), first);
  EXPECT_EQ(Object::liveCount(), objects);
}

INSTANTIATE_TEST_SUITE_P(Widths, TitleShowTest, testing::Values(640, 800, 1067),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
