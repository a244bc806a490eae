/*
 * Checks buttons and scroll views by sending them fingers and wheel turns at world positions.
 * Button handlers append a name to a shared string on release, so the string tells which button
 * was clicked and in what order. Views are judged by their offset, which runs from 0 down to the
 * window's size less the content's.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

struct WidgetTest : EngineFixture {
  /// A button of 100 by 100 that logs its name when it is clicked.
  Button* addButton(Node* parent, Vec2 position, char name) {
    Button* button = Button::create();
    button->setStretches(true);
    button->setSize({100, 100});
    button->setPosition(position);
    button->setTouchHandler([this, name](Button*, TouchPhase phase) {
      if (phase == TouchPhase::Ended) clicks += name;
    });
    parent->addChild(button);
    return button;
  }

  std::string clicks;
};

struct ButtonTest : WidgetTest {
  static constexpr Vec2 kOn{200, 200};
  // One point past the right edge, which is at 200 + 50.
  static constexpr Vec2 kOff{251, 200};

  // The members are built in this order, and with it the tree: `below` joins the scene before
  // `bar`, so `top` covers it. Reordering them would change which button gets the touch.
  Button* below = addButton(scene(), kOn, 'b');
  Node* bar = add(Node::create());
  Button* top = addButton(bar, kOn, 't');
};

TEST_F(ButtonTest, ClicksWhenPressedAndReleasedOnIt) {
  // A click needs both ends on the button; each of these drags has one.
  drag(kOn, kOff);
  drag(kOff, kOn);
  EXPECT_EQ(clicks, "");

  fingerDown(kOn);
  fingerMove(kOff);
  EXPECT_EQ(top->look(), Button::Look::Normal);
  fingerMove(kOn);
  EXPECT_EQ(top->look(), Button::Look::Pressed);
  fingerUp();
  EXPECT_EQ(top->look(), Button::Look::Normal);
  EXPECT_EQ(clicks, "t");
}

TEST_F(ButtonTest, OneThatCannotBeUsedLetsTheTouchThrough) {
  const std::function<void(bool)> switches[] = {
      [this](bool on) { top->setVisible(on); }, [this](bool on) { bar->setVisible(on); },
      [this](bool on) { top->setEnabled(on); }, [this](bool on) { top->setTouchEnabled(on); }};
  for (const auto& turn : switches) {
    turn(false);
    tap(kOn);
    turn(true);
    tap(kOn);
  }
  top->setSwallows(false);
  tap(kOn);
  // Each of the four switches gives b while off and t once on again. The final tb is one tap that
  // reaches both, the upper one first.
  EXPECT_EQ(clicks, "btbtbtbttb");
}

TEST_F(ButtonTest, ALargerTouchAreaTakesTouchesAroundItButLeavesItsSize) {
  top->setTouchSize({140, 60});
  // The area is the larger of the two sizes in each direction: 140 wide, but still 100 high
  // despite the 60. So the first two points hit, and 271 and 251 lie just outside.
  for (const Vec2 point : {Vec2{269, 249}, Vec2{131, 151}, Vec2{271, 200}, Vec2{200, 251}}) tap(point);
  EXPECT_EQ(clicks, "tt");
  EXPECT_EQ(top->size(), Size(100, 100));
}

TEST_F(ButtonTest, ACancelledPressIsNoClick) {
  fingerDown(kOn);
  // Lets go of every finger without a click. The second press is dropped by the button itself, so
  // the finger's later release finds nothing held.
  director().input().releaseAll();
  fingerDown(kOn);
  top->cancelPress();
  fingerUp();
  EXPECT_FALSE(top->isHeld());
  EXPECT_EQ(clicks, "");
}

TEST_F(ButtonTest, ASecondFingerOnAHeldButtonReachesNeitherItNorWhatItCovers) {
  fingerDown(kOn, 0);
  tap(kOn);
  EXPECT_EQ(clicks, "");
  fingerUp(0);
  EXPECT_EQ(clicks, "t");
}

TEST_F(ButtonTest, ItsHandlerMayReplaceItselfAndRemoveTheButton) {
  const Weak<Button> button = top;
  // The handler replaces itself and then reads its own capture, so the button must keep the
  // running handler alive until it returns. The long string needs memory of its own, where a use
  // after release would show.
  top->setTouchHandler([this, word = std::string(40, 'w')](Button* self, TouchPhase) {
    self->setTouchHandler({});
    bar->removeFromParent();
    clicks += word.front();
  });
  tap(kOn);
  EXPECT_FALSE(button);
  EXPECT_EQ(clicks, "w");
}

// The window spans 100 to 300 across and 100 to 200 up, and the offset ends at 200 - 1000 = -800.
struct ScrollViewTest : WidgetTest {
  ScrollView* view =
      add(ScrollView::create({200, 100}, {1000, 100}, ScrollView::Axis::Horizontal), {100, 100});
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndCoastsToRest) {
  drag({290, 150}, {190, 190}, 0.3f);
  EXPECT_NEAR(view->offset().x, -100, 10);
  seconds(3);
  const Vec2 rest = view->offset();
  // Past the 100 points of the drag, so it went on moving after the release.
  EXPECT_LT(rest.x, -130);
  EXPECT_EQ(rest.y, 0);
  seconds(1);
  EXPECT_EQ(view->offset(), rest);
}

TEST_F(ScrollViewTest, StopsAtTheContentsEdges) {
  drag({110, 150}, {700, 150});
  EXPECT_EQ(view->offset().x, 0);
  // 50 points short of the end, so that the drag overshoots it.
  view->setOffset({-750, 0});
  drag({290, 150}, {0, 150});
  EXPECT_EQ(view->offset().x, -800);
}

TEST_F(ScrollViewTest, ScrollsByCodeAloneWhenItIgnoresFingers) {
  view->setFollowsFinger(false);
  drag({290, 150}, {110, 150});
  EXPECT_EQ(view->offset().x, 0);
  view->glideTo({-200, 0});
  frames(3);
  // Sent while the first glide is under way; the newer target must win.
  view->glideTo({-400, 0});
  seconds(1);
  EXPECT_TRUE(isNear(view->offset(), {-400, 0}));
}

TEST_F(ScrollViewTest, TheWheelScrollsItAlongItsAxisEvenOverAButton) {
  Button* button = addButton(view->container(), {150, 50}, 'a');
  scroll(middleOf(button), {1, 0});
  EXPECT_EQ(view->offset().x, -50);
  scroll({150, 150}, {-0.25f, 3});
  // A full wheel step is 50 points, so -0.25 brings -50 back to -37.5. The 3 across the axis is
  // ignored.
  EXPECT_EQ(view->offset(), Vec2(-37.5f, 0));
  scroll({150, 150}, {100, 0});
  EXPECT_EQ(view->offset().x, -800);
  // This point is right of the window, so the view stays put; the next scroll is inside but the
  // view no longer follows fingers.
  scroll({350, 150}, {-1, 0});
  view->setFollowsFinger(false);
  scroll({150, 150}, {-1, 0});
  EXPECT_EQ(view->offset().x, -800);
  EXPECT_EQ(clicks, "");
}

TEST_F(ScrollViewTest, OnlyTheTopmostViewThatFollowsTheFingerTakesTheWheel) {
  ScrollView* top =
      add(ScrollView::create({200, 100}, {1000, 100}, ScrollView::Axis::Horizontal), {100, 100});
  top->setFollowsFinger(false);
  scroll({150, 150}, {1, 0});
  // The view on top does not follow the finger, so the wheel passes to the one beneath it.
  EXPECT_EQ(view->offset().x, -50);
  top->setFollowsFinger(true);
  scroll({150, 150}, {1, 0});
  EXPECT_EQ(view->offset().x, -50);
  EXPECT_EQ(top->offset().x, -50);
}

TEST_F(ScrollViewTest, AButtonOutsideTheWindowCannotBePressed) {
  Button* button = addButton(view->container(), {300, 50}, 'a');
  // The button's middle is at 100 + 300 = 400, past the window's right edge of 300. The offset of
  // -200 brings it to 200.
  tap(button);
  EXPECT_EQ(clicks, "");
  view->setOffset({-200, 0});
  tap(button);
  EXPECT_EQ(clicks, "a");
}

TEST_F(ScrollViewTest, AWidgetThatLeftTheSceneInMidTouchWorksWhenItIsBack) {
  Button* button = addButton(view->container(), {100, 50}, 'a');
  // Lets the touch reach the view as well, so both are in mid-touch when they leave.
  button->setSwallows(false);
  const Ref<ScrollView> kept = view;
  fingerDown(middleOf(button));
  view->removeFromParent();
  // The release comes while they are out of the scene, so leaving must itself end the touch;
  // otherwise both would wait for a finger that has gone.
  fingerUp();
  scene()->addChild(view);

  drag({290, 150}, {280, 150}, 2);
  EXPECT_LT(view->offset().x, 0);
  tap(button);
  EXPECT_EQ(clicks, "a");
}

}  // namespace
}  // namespace engine
