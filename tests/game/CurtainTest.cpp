/*
 * Runs the transition curtains and checks their faces, their shielding of the scene and when they
 * finish. The ordinary curtain ends by itself after about two seconds, while the bad one waits
 * until each of its three faces has been poked. Both report their end through finishedFunc.
 */
#include <gtest/gtest.h>

#include "game/objects/GameObject.h"
#include "game/widgets/BadTransitionLayer.h"
#include "game/widgets/MyButton.h"
#include "support/PlainScene.h"

namespace game {
namespace {

TEST(Curtain, ChangesItsMoodEachTimeExceptForTheBadOne) {
  Pilot pilot;
  const auto nextFace = [] { return TransitionLayer::create()->getFaces()[0]->pictureName(); };
  // The mood carries over from curtain to curtain, so the test first creates them until the cycle
  // is at a known point. After cry comes rotate, and the bad curtains in between must not move the
  // cycle on.
  pilot.until([&] { return nextFace() == "Transition_circle_cry.png"; });
  for (const std::string mood : {"rotate", "shake", "cry", "rotate"}) {
    BadTransitionLayer::create();
    EXPECT_EQ(nextFace(), "Transition_circle_" + mood + ".png");
  }
}

TEST(Curtain, ShieldsTheWidestStageAndIsGoneAfterTwoSeconds) {
  Pilot pilot({.width = 1067});
  openPlainScene(pilot);
  int clicks = 0;
  // The button sits near the right edge of the widest stage, where a curtain sized for a narrower
  // one would let the tap through.
  auto* button = put(MyButton::create("OptionLayer_btn.png"), {1060, 470});
  button->setClickedFunc([&] { ++clicks; });
  auto* curtain = put(TransitionLayer::create());
  bool gone = false;
  curtain->finishedFunc = [&] { gone = true; };
  pilot.tap(button);
  EXPECT_EQ(clicks, 0);
  pilot.seconds(1.9f);
  EXPECT_FALSE(gone);
  pilot.until([&] { return gone; }, 0.15f);
  pilot.tap(button);
  EXPECT_EQ(clicks, 1);
}

TEST(Curtain, TheBadOneLeavesOnlyWhenAllThreeFacesArePoked) {
  Pilot pilot({.width = 640});
  openPlainScene(pilot);
  auto* curtain = put(BadTransitionLayer::create());
  bool gone = false;
  curtain->finishedFunc = [&] { gone = true; };
  pilot.seconds(2);
  // Face 0 is poked twice but counts once, so two hurt sounds and four tears, two for each poked
  // face, are expected, and the curtain stays.
  for (const int face : {0, 0, 1}) pilot.tap(curtain->getFaces()[face]);
  pilot.seconds(5);
  EXPECT_FALSE(gone);
  EXPECT_EQ(pilot.sound.timesPlayed("Audio_slime_hurt.mp3"), 2);
  EXPECT_EQ(pilot.pictures("Transition_tear.png").size(), 4);
  pilot.tap(curtain->getFaces()[2]);
  pilot.until([&] { return gone; }, 0.55f);
}

}  // namespace
}  // namespace game
