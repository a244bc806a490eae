/*
 * Checks the ending scene, from its typed text and share button to the return to the start screen.
 * The fixture reaches it as the game does, by asking for the stage after 4-6.
 */
#include "game/frontend/StageEndScene.h"
#include "game/widgets/TypeWriterTTF.h"
#include "play/frontend/MenuPilot.h"

namespace game {
namespace {

using namespace front_end;

class Ending : public testing::Test {
 protected:
  Ending() {
    StageMap::gotoNextStageWithCurrentIndex(4, 6);
    pilot.frames();
  }

  MenuPilot pilot;
};

TEST_F(Ending, TypesItsTextAndThenOffersToShareAndToReturn) {
  pilot.seconds(3);
  EXPECT_TRUE(pilot.shows("ShitKing_fall_2.png"));
  const auto* text = pilot.find<TypeWriterTTF>();
  EXPECT_GT(text->shownCount(), 0);
  // The second button is not offered while the text is being typed.
  EXPECT_FALSE(pilot.shows("OptionLayer_btn_2.png"));

  tapText(pilot, "STAGE_BTN_RATE");
  // The tap came before the typing was over, yet the whole text is there, and it shared just once.
  EXPECT_EQ(text->getShownText(), localized("STAGE_END_TEXT"));
  EXPECT_EQ(pilot.java.shares, 1);
  playEnding(pilot);
  EXPECT_TRUE(pilot.shows("Startup_btn_start.png")) << "there is no intro to wait for";
}

TEST_F(Ending, TheBackKeyLeavesAtOnce) {
  ASSERT_TRUE(pilot.scene<StageEndScene>());
  pilot.press(Key::Back);
  EXPECT_TRUE(pilot.scene<StartupScene>());
  // Back leads to the start screen and must not end the game.
  EXPECT_FALSE(director().hasEnded());
}

}  // namespace
}  // namespace game
