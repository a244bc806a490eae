/*
 * Drives an on-screen pad with simulated fingers and keys and checks what it reports. The fixture
 * is itself the pad's delegate: reports of direction and buttons land in `direction` and `held`,
 * which the tests compare after each action. A touch listener on the scene beneath counts the
 * touches that the pad lets through.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/overlays/DPadLayer.h"
#include "support/PlainScene.h"

namespace game {
namespace {

using Held = std::set<eFuncType>;

class Pad : public testing::Test, public DPadDelegate {
 protected:
  Pad() {
    // The count is above zero once raised, so the listener claims each touch that reaches it.
    openPlainScene(pilot)->listenForTouches({.began = [this](const Touch&) { return ++stageTouches > 0; }});
    pad = put(DPadLayer::create());
    pad->delegate = this;
  }

  void directTouchStateUpdate(eDirection reported) override { direction = reported; }
  // States other than Pressed and Released leave `held` as it is.
  void funcTouchStateUpdate(eFuncType type, eFuncState state) override {
    if (state == eFuncState::Pressed) held.insert(type);
    if (state == eFuncState::Released) held.erase(type);
  }

  eDirection direction = eDirection::None;
  Held held;
  int stageTouches = 0;
  Pilot pilot;
  DPadLayer* pad;
};

TEST_F(Pad, AFingerSlidesBetweenTheArrowsWhileAnotherJumps) {
  pilot.fingerDown(pad->getBtnDir1()->position());
  EXPECT_EQ(direction, eDirection::Left);
  pilot.fingerMove(pad->getBtnDir2()->position());
  // This point is off the buttons, yet the direction must still be Right further down: sliding off
  // an arrow does not let go of it.
  pilot.fingerMove({300, 300});
  pilot.fingerDown(pad->getBtnFunc1()->position(), 1);
  EXPECT_EQ(held, Held{eFuncType::Jump});
  pilot.fingerUp(1);
  EXPECT_EQ(held, Held{});
  EXPECT_EQ(direction, eDirection::Right);
  pilot.fingerUp();
  EXPECT_EQ(direction, eDirection::None);
}

TEST_F(Pad, OnlyTouchesBesideItsButtonsReachTheStage) {
  pilot.tap(pad->getBtnDir1());
  pilot.tap({300, 300});
  pilot.tap(pad->getBtnFunc1());
  pilot.tap({500, 300});
  EXPECT_EQ(stageTouches, 2);
}

TEST_F(Pad, AChangedJumpButtonIgnoresAFingerThatSlidesIn) {
  pad->addBtnFunc2();
  pad->changeFunc1(eFuncType::Fly, "Thumb_dpad_fly.png");
  pilot.fingerDown(pad->getBtnFunc2()->position());
  pilot.fingerMove(pad->getBtnFunc1()->position());
  // Fire stays held although the finger has left it; the changed button answers to a new press, as
  // the last lines show.
  EXPECT_EQ(held, Held{eFuncType::Fire});
  pilot.fingerUp();
  pilot.fingerDown(pad->getBtnFunc1()->position());
  EXPECT_EQ(held, Held{eFuncType::Fly});
}

TEST_F(Pad, DisablingLetsGoAndLeavesTouchesToTheStage) {
  pilot.hold(Key::Right);
  pilot.hold(Key::Space);
  // Both keys are still down here, so the pad itself has to report the releases.
  pad->setEnable(false);
  pilot.hold(Key::Left);
  pilot.tap(pad->getBtnFunc1());
  EXPECT_EQ(direction, eDirection::None);
  EXPECT_EQ(held, Held{});
  EXPECT_EQ(pad->getBtnDir2()->look(), Button::Look::Normal);
  EXPECT_EQ(stageTouches, 1);
}

TEST_F(Pad, SwappingTheArrowsTurnsARestingFingerRound) {
  pilot.fingerDown(pad->getBtnDir1()->position());
  pad->exchangeDir();
  EXPECT_EQ(direction, eDirection::Right);
  pilot.fingerUp();
  pad->exchangeDir();
  // With no finger down, a swap must not report a direction.
  EXPECT_EQ(direction, eDirection::None);
}

TEST_F(Pad, OfTwoArrowKeysTheOneStillHeldSteers) {
  // The key pressed later wins while both are down, and releasing either one hands over to the
  // other. Each round ends with both released, so the second starts afresh.
  for (const Key first : {Key::Left, Key::Right}) {
    pilot.hold(Key::Left);
    pilot.hold(Key::Right);
    EXPECT_EQ(direction, eDirection::Right);
    pilot.release(first);
    EXPECT_EQ(direction, first == Key::Left ? eDirection::Right : eDirection::Left);
    pilot.release(first == Key::Left ? Key::Right : Key::Left);
    EXPECT_EQ(direction, eDirection::None);
  }
}

TEST_F(Pad, ShiftCountsOnlyWithAFireButtonAndThenReleasesBoth) {
  pilot.hold(Key::Space);
  pilot.press(Key::Shift);
  // Without a fire button, letting go of Shift must not end the jump that Space holds.
  EXPECT_EQ(held, Held{eFuncType::Jump});
  pad->addBtnFunc2();
  pilot.hold(Key::Shift);
  EXPECT_EQ(held, (Held{eFuncType::Jump, eFuncType::Fire}));
  pilot.release(Key::Shift);
  // Space is still down, but releasing Shift ends the jump as well.
  EXPECT_EQ(held, Held{});
}

}  // namespace
}  // namespace game
