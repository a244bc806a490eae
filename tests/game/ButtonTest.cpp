/*
 * Taps, holds and drags the game's buttons, dialogs and option bar through a Pilot, which plays
 * the finger and the clock and records sound and settings. Each test opens a plain scene before
 * putting widgets into it, and reads back clicks, boxes, pictures and stored values. Layout checks
 * compare edges with the measured text, so they do not depend on a font's exact width.
 */
#include <gtest/gtest.h>

#include "game/objects/GameObject.h"
#include "game/overlays/OptionLayer.h"
#include "game/services/SettingsKeys.h"
#include "game/widgets/MyDialogWithImage.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/MySettingButton.h"
#include "game/widgets/TalkBox.h"
#include "support/PlainScene.h"

namespace game {
namespace {

class Buttons : public testing::Test {
 protected:
  Buttons() {
    // The scene has to be open before the button can be put into it.
    openPlainScene(pilot);
    button = put(MyButton::create("FrameBtn.png"), {400, 240});
    button->setClickedFunc([this] { ++clicks; });
  }

  Pilot pilot;
  MyButton* button;
  int clicks = 0;
};

TEST_F(Buttons, ClickWithTheirSoundUnlessSilenced) {
  pilot.tap(button);
  button->setClickSound("");
  pilot.tap(button);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(pilot.sound.timesPlayed(MyButton::DEFAULT_CLICK_SOUND), 1);
}

// A press can end without a click in two ways: by an explicit cancel, or because a parent is
// hidden before the finger lifts. The last tap shows that neither leaves the button stuck.
TEST_F(Buttons, DoNotClickWhenCancelledOrHiddenInMidPress) {
  pilot.fingerDown(button->position());
  button->forceCancel();
  pilot.fingerUp();
  pilot.fingerDown(button->position());
  button->parent()->setVisible(false);
  pilot.fingerUp();
  EXPECT_EQ(clicks, 0);
  button->parent()->setVisible(true);
  pilot.tap(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, GrowWithTheirTitleButShrinkOnlyToTheirOwnWidth) {
  const float pictureWidth = button->width();
  button->mySetTitleText("A title that is a good deal wider than the picture");
  // The title gets 16 units of margin in all once it outgrows the picture.
  EXPECT_FLOAT_EQ(button->width(), button->title()->width() + 16);
  button->mySetTitleText("i");
  EXPECT_EQ(button->width(), pictureWidth);
  // An explicit size becomes the new lower limit, so a short title now leaves 250 instead of the
  // picture's width.
  button->setSize({250, 50});
  button->mySetTitleText("i");
  EXPECT_EQ(button->width(), 250);
}

TEST_F(Buttons, GreyOutWithAllTheirParts) {
  Node* icon = GameObject::create("Thumb_book.png", button);
  // Grey comes first and full colour second, with a tap in each state. A grey button ignores its
  // tap, which leaves one click in total, and its child, title and picture all share the same
  // opacity.
  for (const int opacity : {100, 255}) {
    opacity == 100 ? button->myGray() : button->myUnGray();
    pilot.tap(button);
    for (const Node* part :
         std::initializer_list<Node*>{icon, button->title(), button->getNormalRenderer()}) {
      EXPECT_EQ(part->drawColor().a, opacity);
    }
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ASettingButtonsLogoReturnsOnlyAfterAClick) {
  auto* setting = put(MySettingButton::create("Thumb_book.png"), {100, 100});
  // The finger goes down on the button and lifts 200 units away, so there is no click and the logo
  // keeps its pressed offset of 3 by 3. The tap that follows completes a click and puts it back.
  pilot.drag({100, 100}, {300, 100});
  EXPECT_EQ(setting->getLogo()->position(), setting->getCenter() + Vec2(3, 3));
  pilot.tap(setting);
  EXPECT_EQ(setting->getLogo()->position(), setting->getCenter());
}

TEST(Dialog, IsLaidOutAroundItsTextButtonsAndImage) {
  Pilot pilot;
  openPlainScene(pilot);
  auto* dialog = put(MyDialog::create(400));
  dialog->setContent("Sure?");
  dialog->addBtns({"Certainly not, thank you", "Yes"});
  const MyLabelTTF* text = dialog->getContentLabel();
  EXPECT_EQ(dialog->size(), Size(400, text->height() + 168));
  // With two buttons each keeps 100 by 50, however long its title. They stand 10 apart and are
  // centred on the width of 400: 95 to 195 and 205 to 305.
  EXPECT_EQ(dialog->getButton(0)->box(), Rect::around({145, 45}, {100, 50}));
  EXPECT_EQ(dialog->getButton(1)->box(), Rect::around({255, 45}, {100, 50}));
  EXPECT_EQ(dialog->getButton(2), nullptr);
  // The minimum height is set before the showing, which applies it. The text then ends 63 below
  // the new top.
  dialog->minHeight = 280;
  dialog->show();
  EXPECT_EQ(text->getMaxY(), 280 - 63);

  auto* pictured = put(MyDialogWithImage::create(400, "Sure?", "Finger.png"));
  pictured->addBtns({"Certainly not, thank you"});
  pictured->show();
  // A button that stands alone widens to its title plus 30, unlike the pair above.
  EXPECT_FLOAT_EQ(pictured->getButton(0)->width(), pictured->getButton(0)->title()->width() + 30);
  EXPECT_EQ(pictured->getCenterImage()->getMinY(), pictured->getContentLabel()->getMaxY() + 15);
  EXPECT_EQ(pictured->getCenterImage()->getMaxY(), pictured->height() - 65);
}

TEST(Dialog, StaysHiddenWhenHiddenInTheFrameOfItsShowing) {
  Pilot pilot;
  openPlainScene(pilot);
  auto* dialog = put(MyDialog::create(400));
  dialog->show();
  // Both calls fall in one frame. The second after them gives any pending part of the showing time
  // to run, and it must not bring the dialog back.
  dialog->hide();
  pilot.seconds(1);
  EXPECT_FALSE(dialog->isVisible());
}

TEST(OptionBar, TheSpeakerShowsAndSwitchesTheStoredSound) {
  // The stored setting is off from the start, so the bar has to pick the crossed speaker by
  // reading the store, not by a default.
  Pilot pilot({.settings = {{keys::kSoundOn, false}}});
  openPlainScene(pilot);
  auto* bar = put(OptionLayer::create());
  pilot.tap(pilot.picture("Thumb_speaker_off_x.png"));
  EXPECT_TRUE(pilot.picture("Thumb_speaker_on.png"));
  EXPECT_TRUE(pilot.store.getBool(keys::kSoundOn));
  pilot.tap(bar->getSpeakerBtn());
  EXPECT_FALSE(pilot.store.getBool(keys::kSoundOn, true));
}

TEST(OptionBar, TheHintButtonKeepsItsCornerAndOpensItsBookWhileHeld) {
  Pilot pilot;
  openPlainScene(pilot);
  auto* bar = put(OptionLayer::create());
  int clicks = 0;
  bar->setPromptClickedCallback([&](MyButton*) { ++clicks; });
  bar->setPromptBtnText("A much longer word");
  // The longer word widens the button to the left, while its right and top edges stay 2 units from
  // the screen's corner.
  EXPECT_FLOAT_EQ(bar->getPromptBtn()->getMaxX(), visibleSize().width - 2);
  EXPECT_FLOAT_EQ(bar->getPromptBtn()->getMaxY(), visibleSize().height - 2);

  pilot.fingerDown(bar->getPromptBtn()->position());
  EXPECT_TRUE(pilot.picture("Thumb_book_opened.png"));
  // Sliding off the button shuts the book and drops the press, so lifting the finger counts no
  // click.
  pilot.fingerMove({400, 240});
  pilot.fingerUp();
  EXPECT_EQ(clicks, 0);
  pilot.tap(pilot.picture("Thumb_book.png"));
  EXPECT_EQ(clicks, 1);
}

/// A speaker stands where his bubble, set by his right, would reach under each of the bar's buttons in turn.
TEST(OptionBar, EachOfItsButtonsKeepsABubbleAGapAway) {
  Pilot pilot;
  openPlainScene(pilot);
  const auto* bar = put(OptionLayer::create());
  const MyButton* buttons[] = {bar->getBackBtn(), bar->getSpeakerBtn(), bar->getPromptBtn()};
  for (const MyButton* inTheWay : buttons) {
    // The speaker's centre is 10 units left of the button's left edge, and the bubble starts 20
    // right of and 18 above it.
    const Rect speaker = Rect::around({inTheWay->getMinX() - 10, 310}, {44, 48});
    auto* bubble = put(TalkBox::createLeft("That one was for Granny."), speaker.middle() + Vec2{20, 18});
    // Without an overlap at the start the case would prove nothing, so the test stops here.
    ASSERT_TRUE(bubble->box().overlaps(inTheWay->box()));
    bar->makeWayFor(bubble, speaker, 4);
    const Rect shown = bubble->box();
    for (const MyButton* button : buttons) {
      const Rect box = button->box();
      const float leeway = 4 - 0.01f;
      // A gap on one side is enough to keep two boxes apart. All buttons are checked, since making
      // way for one could push the bubble onto another. The hundredth absorbs float rounding.
      EXPECT_TRUE(shown.top() <= box.bottom() - leeway || shown.bottom() >= box.top() + leeway ||
                  shown.right() <= box.left() - leeway || shown.left() >= box.right() + leeway)
          << "set under the button at " << inTheWay->getMinX() << ", it meets the one at " << box.left();
    }
    // The next turn needs a scene without this bubble.
    bubble->removeFromParent();
  }
}

}  // namespace
}  // namespace game
