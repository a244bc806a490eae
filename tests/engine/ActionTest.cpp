/*
 * Checks how actions move through time, combine, and survive being stopped or losing their node
 * from within. The tests step the engine by hand, 60 frames to a second, and compare the node's
 * state after an exact number of frames. Callbacks add letters to a log, which shows what ran, how
 * often and in which order.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

struct ActionTest : EngineFixture {
  Action note(char letter) {
    return call([this, letter] { log += letter; });
  }

  Node* node = add(Node::create());
  std::string log;
};

TEST_F(ActionTest, ASequenceEndsOnItsLastFrameWithoutLosingTimeBetweenSteps) {
  // Each move lasts one and a half frames, and 20 of them 0.5 s, or 30 frames. If every step
  // waited for a new frame, they would take 40.
  node->run(sequence(repeat(moveBy(0.025f, {1, 0}), 20), note('a')));
  frames(29);
  EXPECT_EQ(log, "");
  frames();
  EXPECT_EQ(log, "a");
  EXPECT_EQ(node->position(), Vec2(20, 0));
  EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, EachStepStartsFromWhatItFinds) {
  node->setOpacity(100);
  node->run(
      sequence(place({10, 10}), together(moveTo(1, {30, 10}), fadeOut(1), scaleBy(1, 3), tintTo(1, kRed))));
  // Set after `run` but before the first frame, and still the start of the scaling: from 2 to 6,
  // with 4 halfway.
  node->setScale(2);
  seconds(0.5f);
  EXPECT_TRUE(isNear(node->position(), {20, 10}));
  EXPECT_EQ(node->opacity(), 50);
  EXPECT_NEAR(node->scaleY(), 4, 0.01);
  seconds(0.5f);
  EXPECT_EQ(node->color(), kRed);
  EXPECT_EQ(node->opacity(), 0);
}

TEST_F(ActionTest, TogetherLastsAsLongAsItsLongestPartAndCallsOnce) {
  node->run(sequence(together(note('a'), sequence(delay(0.5f), note('b')), delay(1)), note('c')));
  frames(59);
  EXPECT_EQ(log, "ab");
  frames();
  EXPECT_EQ(log, "abc");
}

TEST_F(ActionTest, MovesJumpsAndShiftsAddUp) {
  node->run(moveTo(1, {100, 0}));
  // Both change the position by adding to it. Halfway the move gives 50 and the jump 10 across and
  // 50 up, so the node is at (60, 50), and the later shift is kept to the end.
  node->run(jumpBy(1, {20, 0}, 50, 1));
  seconds(0.5f);
  EXPECT_TRUE(isNear(node->position(), {60, 50}));
  node->shift({0, 7});
  seconds(0.5f);
  EXPECT_TRUE(isNear(node->position(), {120, 7}));
}

TEST_F(ActionTest, RotateToTakesTheShortWayAndHalfATurnClockwise) {
  const struct {
    // From 0 to 270 goes back by 90, so halfway is -45. 730 is the same direction as 10, so the
    // way to 30 passes 20. Half a turn goes up in angle, even towards -180.
    float from, to, halfWay;
  } turns[] = {{0, 90, 45},  {0, 270, -45}, {350, 10, 0}, {730, 30, 20},
               {0, 180, 90}, {0, -180, 90}, {180, 0, 270}};
  for (const auto& [from, to, halfWay] : turns) {
    node->setRotation(from);
    node->run(rotateTo(1, to));
    seconds(0.5f);
    // Compares directions, not numbers: 370 and 10 differ by 360, which leaves a remainder of 0.
    EXPECT_NEAR(std::remainder(node->rotation() - halfWay, 360), 0, 0.01) << from << " to " << to;
    seconds(0.5f);
    EXPECT_NEAR(std::remainder(node->rotation() - to, 360), 0, 0.01) << from << " to " << to;
  }
}

TEST_F(ActionTest, EasingsBendTheWayButEndExactly) {
  const Action move = moveBy(1, {100, 0});
  // At half the time the cubic start gives 0.5 * 0.5 * 0.5 = 12.5 %. The elastic one is already
  // past its goal, and must still end on exactly 100.
  const std::pair<Action, float> halfWays[] = {
      {easeIn(move, 3), 12.5f},        {easeOut(move), 75},
      {easeSineIn(move), 29.3f},       {easeSineOut(move), 70.7f},
      {easeExponentialIn(move), 3.1f}, {easeElasticOut(move), 101.6f}};
  for (const auto& [eased, halfWay] : halfWays) {
    node->setX(0);
    node->run(eased);
    seconds(0.5f);
    EXPECT_NEAR(node->x(), halfWay, 0.1);
    seconds(0.5f);
    EXPECT_EQ(node->x(), 100);
  }
}

TEST_F(ActionTest, ATweenReportsItsValueUpToTheLast) {
  float value = 0;
  node->run(tween(1, 250, 200, [&](float now) { value = now; }));
  seconds(0.2f);
  EXPECT_NEAR(value, 240, 0.01);
  seconds(1);
  EXPECT_EQ(value, 200);
}

TEST_F(ActionTest, AnAnimationStaysOnItsLastPictureAndALoopGoesRound) {
  const std::vector<std::string> pictures{"Player_idle.png", "Slime_idle.png"};
  Sprite* once = add(Sprite::create());
  Sprite* looped = add(Sprite::create());
  once->run(animation(pictures, 0.5f));
  looped->run(loopAnimation(pictures, 0.5f));
  frames();
  EXPECT_EQ(once->pictureName(), "Player_idle.png");
  seconds(1.2f);
  EXPECT_EQ(once->pictureName(), "Slime_idle.png");
  // Its round takes 1 s, so after a little over 1.2 s it shows the first picture again.
  EXPECT_EQ(looped->pictureName(), "Player_idle.png");
  EXPECT_NE(once->size(), looped->size());
}

TEST_F(ActionTest, AStoredActionRunsAgainWhileItRunsAndStopsByName) {
  const Action hop = sequence(moveBy(1, {60, 0}), note('a'));
  node->run(hop);
  seconds(0.5f);
  // The first run has done 30 of its 60 by now. The second keeps its own progress, so together
  // they reach 120.
  node->run(hop);
  seconds(1);
  EXPECT_EQ(log, "aa");
  EXPECT_NEAR(node->x(), 120, 0.01);

  node->run(hop);
  node->run(sequence(delay(1), note('b')));
  node->stop(hop);
  seconds(1);
  EXPECT_EQ(log, "aab");
}

TEST_F(ActionTest, AnEndlessActionThatTakesNoTimePlaysOnceAFrame) {
  // With no time used up, nothing but this rule of once a frame would end the loop within a frame.
  node->run(forever(note('a')));
  frames(3);
  EXPECT_EQ(log, "aaa");
}

TEST_F(ActionTest, PausedActionsLoseNoTime) {
  node->run(moveBy(1, {60, 0}));
  frames(10);
  node->setActionsPaused(true);
  frames(10);
  node->setActionsPaused(false);
  frames(10);
  // 20 of the 30 frames count, at 1 a frame.
  EXPECT_NEAR(node->x(), 20, 0.01);
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionsAndStartOthers) {
  const Action restart = call([this] {
    node->stopAllActions();
    node->run(note('b'));
  });
  node->run(forever(together(sequence(note('a'), restart, note('x')), note('y'))));
  node->run(note('z'));
  frames(3);
  // Stopping reaches the rest of the running sequence, its neighbour and the node's other action,
  // so x, y and z are never heard. The new action is not stopped with them.
  EXPECT_EQ(log, "ab");
}

TEST_F(ActionTest, ACallbackMayRemoveAnAncestorOfItsOwnNode) {
  const Weak<Node> child = Node::create();
  node->addChild(child);
  // The callback takes away the tree that holds the node whose action is just running. The step
  // after it must not run, and the child must be gone afterwards.
  child->run(sequence(call([this] { node->removeFromParent(); }), note('x')));
  node->run(forever(note('y')));
  frames(2);
  EXPECT_EQ(log, "");
  EXPECT_FALSE(child);
}

}  // namespace
}  // namespace engine
