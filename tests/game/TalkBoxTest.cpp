/*
 * Checks how text is typed out character by character, how a speech bubble sizes, places and moves
 * itself around that text, and what path a half jump takes. A Pilot runs the engine, and a plain
 * scene is opened on it before anything is put there. Timed tests start an action, advance to a
 * moment between two ticks, and read the state at that point.
 */
#include <gtest/gtest.h>

#include "game/widgets/MyJump.h"
#include "game/widgets/TalkBox.h"
#include "support/PlainScene.h"

namespace game {
namespace {

// Asked for 0.25 s a character, English text drops to 0.1 s unless the label ignores the language,
// while Chinese keeps 0.25 s.
TEST(TypeWriter, HurriesUnlessTheLanguageIsChinese) {
  const struct {
    const char* language;
    bool ignoresLanguage;
    float interval;
  } cases[] = {{"en", false, 0.1f}, {"en", true, 0.25f}, {"zh_cn", false, 0.25f}};
  for (const auto& [language, ignoresLanguage, interval] : cases) {
    Pilot pilot({.language = language});
    openPlainScene(pilot);
    auto* label = put(TypeWriterTTF::create("ab蜡烛", "", 18));
    label->setIgnoreEnZh(ignoresLanguage);
    label->show(0.25f);
    // Half an interval past the third tick, so rounding to frames can't add or lose a character.
    // All four are out at 4.5 intervals, but the end comes one tick later, before 5.5.
    pilot.seconds(3.5f * interval);
    EXPECT_EQ(label->getShownText(), "ab蜡") << language;
    pilot.seconds(interval);
    EXPECT_FALSE(label->getIsEnded());
    pilot.seconds(interval);
    EXPECT_TRUE(label->getIsEnded());
  }
}

class Talk : public testing::Test {
 protected:
  Talk() { openPlainScene(pilot); }

  TypeWriterTTF* typeWriter(std::string_view text) {
    auto* label = put(TypeWriterTTF::create(text, "", 18));
    // Without this an English run could replace the interval given to show, and the times in the
    // tests would no longer fit.
    label->setIgnoreEnZh(true);
    label->setFinishedFunc([this] { ++finishes; });
    return label;
  }

  Pilot pilot;
  int finishes = 0;
};

TEST_F(Talk, PausesAtABlankLineAndFinishesOnceIfCutShortThere) {
  auto* label = typeWriter("a\n\nb");
  label->show(0.1f, 1);
  // Without a pause, four characters at 0.1 s would be out by 0.4 s; here "b" is still held back
  // at 1.2 s.
  pilot.seconds(1.2f);
  EXPECT_EQ(label->getShownText(), "a\n\n");
  pilot.seconds(0.5f);
  EXPECT_EQ(finishes, 1);

  label->show(0.1f);
  pilot.seconds(0.8f);
  ASSERT_FALSE(label->getIsEnded());
  label->showAll();
  // Time enough for the interrupted pause to run out, which must not count a second finish for
  // this run.
  pilot.seconds(2);
  EXPECT_EQ(label->getShownText(), "a\n\nb");
  EXPECT_EQ(finishes, 2);
}

TEST_F(Talk, LoopsUntilToldToStopButNotOverNothing) {
  auto* label = typeWriter("...");
  label->setAutoLoop(true);
  label->show(0.1f);
  // The ticks give ".", "..", "...", and the fourth, at 0.4 s, starts again at "." instead of
  // finishing. After the stop, this round ends at 0.7 s and counts as the only finish.
  pilot.seconds(0.45f);
  EXPECT_EQ(label->getShownText(), ".");
  label->setNeedStopAutoLoop(true);
  pilot.seconds(0.3f);
  EXPECT_EQ(label->getShownText(), "...");
  EXPECT_EQ(finishes, 1);

  label->setContent("");
  label->show(0.1f);
  pilot.seconds(0.15f);
  EXPECT_EQ(finishes, 2);
}

TEST_F(Talk, ALongLineWrapsWithinTheScreen) {
  EXPECT_LE(typeWriter(std::string(300, 'm'))->width(), visibleSize().width - 40);
}

TEST_F(Talk, ABubbleHugsItsTextUpToItsWidth) {
  auto* bubble = put(TalkBox::createLeft("Hi"));
  TypeWriterTTF* label = bubble->getContentLabel();
  const Size line = Label::create("Hi", 18)->size();
  // The padding is 20 on the left, right and top and 50 below, hence 40 and 70 in all and a text
  // origin of (20, 50).
  EXPECT_EQ(bubble->size(), Size(line.width + 40, line.height + 70));
  EXPECT_EQ(label->getOrigin(), Vec2(20, 50));

  bubble->setContent("This takes more than one line to say");
  EXPECT_EQ(bubble->getContentLabel(), label);
  EXPECT_LE(bubble->width(), 150);
  EXPECT_GT(label->height(), 2 * line.height);

  bubble->setContent("Hi", HAlign::Center, VAlign::Center);
  // The label is fetched afresh here, and the single child shows that none is left over from the
  // earlier text.
  EXPECT_EQ(bubble->getContentLabel()->hAlign(), HAlign::Center);
  EXPECT_EQ(bubble->children().size(), 1);
}

TEST_F(Talk, ABubbleFadesInWithItsTextAndDucksUnderItsLimits) {
  auto* bubble = put(TalkBox::createRight("Hi"), {300, 400});
  bubble->show(0.1f, false, true);
  EXPECT_EQ(bubble->x(), 315);
  EXPECT_EQ(bubble->getContentLabel()->drawColor().a, 0);
  pilot.seconds(1.1f);
  EXPECT_NEAR(bubble->x(), 300, 0.01);
  EXPECT_NEAR(bubble->box().top(), 460, 0.01);
  EXPECT_EQ(bubble->getContentLabel()->drawColor().a, 255);

  bubble->needManualBalanceY = true;
  bubble->manualBalanceMaxY = 342;
  // No frame runs before the check, so show itself must apply the limit, bringing the top down
  // from 460 to 342.
  bubble->show(0.1f, false, false);
  EXPECT_NEAR(bubble->box().top(), 342, 0.01);
}

/// Near the screen's edge, with no room on the side where it was set, the bubble crosses to its speaker's
/// other side, mirrored about his middle, with its tail toward him.
TEST_F(Talk, ABubbleWithNoRoomBesideItsSpeakerCrossesToHisOtherSide) {
  const Rect speaker = Rect::around({visibleSize().width - 60, 200}, {44, 48});
  auto* bubble = put(TalkBox::createLeft("That one was for Granny."), speaker.middle() + Vec2{20, 18});
  const Rect set = bubble->box();
  bubble->standClear(speaker, {}, Rect::at({}, visibleSize()));
  EXPECT_EQ(bubble->pictureName(), "Talkbox_right_bottom.png");
  // A left edge that lay some distance right of the speaker's middle becomes a right edge equally
  // far to the left of it.
  EXPECT_FLOAT_EQ(bubble->box().right(), speaker.middle().x - (set.left() - speaker.middle().x));
  EXPECT_FLOAT_EQ(bubble->box().bottom(), set.bottom());
  EXPECT_FLOAT_EQ(bubble->getTailTip().x, speaker.middle().x - 34);
  EXPECT_GT(bubble->getTailWay().x, 0);
}

TEST(HalfJump, RisesToAHigherPointAndFallsToALowerOne) {
  Pilot pilot;
  openPlainScene(pilot);
  for (const auto& [from, to] : {std::pair{Vec2{0, 0}, Vec2{100, 50}}, {Vec2{0, 50}, Vec2{100, 0}}}) {
    Node* node = put(Node::create(), from);
    node->run(MyJump::create(1, to));
    pilot.until([&] { return node->x() > 49.9f; });
    // The path is half a parabola with its peak at the higher end. Halfway along, the rise has
    // gained 50 * 0.75 and the fall has lost 50 * 0.25, so both are at 37.5.
    EXPECT_NEAR(node->y(), 37.5, 0.01);
    pilot.seconds(1);
    EXPECT_LT((node->position() - to).length(), 0.01);
  }
}

}  // namespace
}  // namespace game
