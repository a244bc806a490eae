/*
 * Drives fingers and keys through the engine and checks which listeners hear them, and in what
 * order. Listeners append short marks to one shared log, and a test compares the whole string, so
 * a missing, extra or misplaced call fails it. Layers that share a z are heard latest added first,
 * so the order in which a test adds them matters.
 */
#include "support/EngineFixture.h"

namespace engine {
namespace {

struct InputTest : EngineFixture {
  /// Logs its name and "v", "-" or "^" for a finger that goes down, moves or lifts.
  TouchListener& listen(Node* node, char name, bool claims = true) {
    // Name and claims are captured by copy because the callbacks outlive this call. The returned
    // reference lets a test set swallows or cancelled afterwards.
    return node->listenForTouches({.began =
                                       [=, this](const Touch&) {
                                         return log += {name, 'v'}, claims;
                                       },
                                   .moved =
                                       [=, this](const Touch&) {
                                         log += {name, '-'};
                                       },
                                   .ended =
                                       [=, this](const Touch&) {
                                         log += {name, '^'};
                                       }});
  }
  Node* layer(int z = 0) { return add(Node::create(), {}, z); }
  // Empties the log too, so the next check sees only what came since.
  std::string heard() { return std::exchange(log, {}); }

  std::string log;
};

TEST_F(InputTest, TouchesGoInReverseDrawOrderEvenToHiddenNodes) {
  Node* top = layer(1);
  top->setVisible(false);
  listen(top, 'a');
  listen(layer(), 'c');
  listen(layer(), 'b');
  listen(layer(-1), 'e');
  listen(scene(), 'd');
  fingerDown({1, 1});
  // The scene's own mark falls between its children at z 0 and the one at -1.
  EXPECT_EQ(heard(), "avbvcvdvev");
}

TEST_F(InputTest, OnlyAClaimSwallowsAndOnlyAClaimHearsTheRest) {
  listen(layer(), 'c');
  listen(layer(), 'b').swallows = true;
  listen(layer(), 'a', false).swallows = true;
  drag({1, 1}, {5, 5}, 0);
  // 'a' swallows but does not claim, so the touch goes on to 'b', whose claim keeps it from 'c'.
  EXPECT_EQ(heard(), "avbvb-b^");
}

TEST_F(InputTest, SwallowingIsReadAfterBeganHasReturned) {
  listen(layer(), 'b');
  TouchListener& pad = layer()->listenForTouches({});
  // The comma makes this claim every touch, while swallows is set anew: true at x 50, false at
  // 150.
  pad.began = [&](const Touch& touch) { return pad.swallows = touch.location.x < 100, true; };
  tap({50, 1});
  EXPECT_EQ(heard(), "");
  tap({150, 1});
  EXPECT_EQ(heard(), "bvb^");
}

TEST_F(InputTest, EachFingerHasItsOwnClaimsAndHistory) {
  listen(layer(), 'b');
  Touch last;
  layer()->listenForTouches({.swallows = true,
                             .began = [](const Touch& touch) { return touch.location.x < 100; },
                             .moved = [&](const Touch& touch) { last = touch; }});
  fingerDown({10, 10}, 0);
  fingerDown({500, 10}, 1);
  fingerMove({200, 10}, 0);
  fingerMove({20, 20}, 1);
  fingerUp(1);
  fingerMove({230, 15}, 0);
  EXPECT_EQ(heard(), "bvb-b^");
  EXPECT_EQ(last.start, Vec2(10, 10));
  // Measured from the finger's own previous place, (200, 10), not from finger 1's later move.
  EXPECT_EQ(last.delta(), Vec2(30, 5));
}

TEST_F(InputTest, ADragGoesOnWhenItsNodeMovesToAnotherParentAndEndsWhenItIsRemoved) {
  Node* node = layer();
  listen(node, 'a');
  fingerDown({1, 1});
  node->moveToParent(layer(), 0);
  fingerMove({2, 2});
  node->removeFromParent();
  fingerMove({3, 3});
  frames();
  fingerUp();
  EXPECT_EQ(heard(), "ava-");
}

TEST_F(InputTest, ALayerThatAKeyOrTouchOpensDoesNotHearThatEvent) {
  Node* opener = layer();
  // Returns false and opens the layer beneath, so neither a claim nor the draw order explains its
  // silence.
  opener->listenForTouches({.began = [this](const Touch&) { return listen(layer(-1), 'x'), false; }});
  tap({1, 1});
  EXPECT_EQ(heard(), "");

  opener->listenForKeys(
      {.pressed = [this, opener](Key) { opener->listenForKeys({.pressed = [this](Key) { log += 'y'; }}); }});
  press(Key::Space);
  EXPECT_EQ(heard(), "");
}

TEST_F(InputTest, AHeldKeyDoesNotRepeatAndReleaseAllLetsGoOfEverything) {
  listen(layer(), 'a');
  listen(layer(), 'b').cancelled = [this](const Touch&) { log += "b!"; };
  scene()->listenForKeys({.pressed = [this](Key) { log += 'K'; }, .released = [this](Key) { log += 'k'; }});
  hold(Key::Left);
  hold(Key::Left);
  fingerDown({1, 1});
  EXPECT_EQ(heard(), "Kbvav");
  director().input().releaseAll();
  release(Key::Left);
  fingerUp();
  // With no cancelled callback, 'a' hears ended instead. The later release and lift add nothing.
  EXPECT_EQ(heard(), "b!a^k");
}

}  // namespace
}  // namespace engine
