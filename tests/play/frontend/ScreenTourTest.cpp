// Every menu in every language at every width. With TUMBLEWICK_SHOTS set, it saves a picture of each.

#include "play/frontend/MenuPilot.h"

namespace game {
namespace {

using namespace front_end;

using Device = std::tuple<std::string, int>;

// Walks through the menus in a single game for each pair of language and width. The seeded launch
// count brings up the rating dialog, and as start is not marked as pressed, the difficulty screen
// comes up too.
class ScreenTour : public testing::TestWithParam<Device> {
 protected:
  /// No text may outgrow its own box, or whatever carries it: a button, a cell, a dialog, the screen.
  void inspect(std::string_view screen) {
    pilot.shot(screen);
    for (const Label* label : pilot.findAll<Label>([](Label& each) { return each.isShown(); })) {
      SCOPED_TRACE(label->text());
      EXPECT_LE(label->textSize().height, label->height() + 1);
      // A label's box is given in its parent's coordinates, so the carrier begins at (0, 0)
      // wherever it stands on the screen.
      const Rect carrier = Rect::at({}, label->parent()->size());
      const Vec2 corner = label->box().origin();
      // Doubling the middle gives the size as a vector: a text of 100 by 20 has its middle at (50,
      // 10), so its far corner lies (100, 20) from the near one.
      EXPECT_TRUE(carrier.contains(corner) && carrier.contains(corner + label->textSize().middle() * 2));
    }
  }

  MenuPilot pilot{
      {.width = std::get<int>(GetParam()),
       .language = std::get<std::string>(GetParam()),
       .settings = {{keys::kLaunchCount, 2}, {keys::kDeathCount, 1234}, {keys::kUnlockedStage, 4}}}};
};

TEST_P(ScreenTour, EveryTextFits) {
  inspect("rating");
  tapText(pilot, "RATE_US_NEXT_TIME");
  pilot.seconds(3);
  inspect("title");
  pilot.tapPicture("Startup_btn_about.png");
  inspect("about");
  tapText(pilot, "OK");

  // Set before the panel is opened, so that it shows unlocked and locked entries together.
  for (const char* id : {"Loyalty", "Diving"}) pilot.store.setBool(keys::achievementUnlocked(id), true);
  pilot.tapPicture("Thumb_achievement.png");
  inspect("achievements");
  pilot.scrollAchievementsToTheEnd();
  inspect("achievements-end");
  tapText(pilot, "ACHIEVE_SCENE_CLEAR_RECORD");
  pilot.seconds(0.5f);
  inspect("clear");
  tapText(pilot, "NO");
  pilot.pressBack();

  pressStart(pilot);
  inspect("difficulty");
  tapText(pilot, "DIFFICULTY_EASY");
  pilot.until([&] { return pilot.says("DIFFICULTY_INFO_8"); });
  pilot.seconds(0.3f);
  inspect("console");
  // Left alone, the console would go on to the first stage; Backspace leads to stage select
  // instead.
  pilot.press(Key::Backspace);
  for (int page = 0; page <= 4; ++page) {
    turnToPage(pilot, page);
    inspect(fillIn("page-%d", page));
  }

  StageMap::gotoEndStage();
  pilot.until([&] { return pilot.shows("OptionLayer_btn_2.png"); }, 30);
  inspect("ending");
  EXPECT_GT(pilot.picture("OptionLayer_btn_2.png")->box().bottom(), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenTour,
                         testing::Combine(testing::Values("en", "zh_cn", "zh_tw"),
                                          testing::Values(640, 800, 1067)),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in such a name;
                           // zh_cn and 640 make zh_cn_640.
                           return std::get<std::string>(info.param) + "_" +
                                  std::to_string(std::get<int>(info.param));
                         });

}  // namespace
}  // namespace game
