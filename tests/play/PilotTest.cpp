// Every play test trusts the pilot to notice these things.

#include "support/Pilot.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace game {
namespace {

// The failure must name the line that called until(), so the lambda has to stay directly below
// `here`. Half a second is 30 frames.
TEST(PilotTest, AWaitThatRunsOutNamesItsLine) {
  Pilot pilot;
  const Caller here = Caller::current();
  const auto wait = [&] { pilot.until([] { return false; }, 0.5f); };
  EXPECT_THAT(wait, testing::ThrowsMessage<Failure>(
                        testing::HasSubstr("PilotTest.cpp:" + std::to_string(here.line() + 1))));
  EXPECT_EQ(pilot.frameCount(), 30);
}

// The comma keeps the temporary Pilot alive until the sprite has been created.
TEST(PilotTest, AMissingPictureFailsTheTest) {
  EXPECT_NONFATAL_FAILURE((Pilot(), Sprite::create("Unicorn.png")), "Unicorn.png");
}

TEST(PilotTest, ALeakFailsTheTest) {
  // Declared outside the statement, so that it still holds the node when the pilot is destroyed.
  Ref<Node> leak;
  EXPECT_NONFATAL_FAILURE((Pilot(), leak = Node::create()), "1 objects have leaked");
}

// The count is saved as 3 and raised to 4 before the relaunch, so the initial options cannot
// simply have been applied again.
TEST(PilotTest, SettingsOutliveARelaunch) {
  Pilot pilot({.settings = {{"flag", true}, {"count", 3}, {"name", "wick"}}, .drawn = true});
  settings().setInt("count", settings().getInt("count") + 1);
  pilot.relaunch();
  pilot.frames();
  EXPECT_TRUE(settings().getBool("flag"));
  EXPECT_EQ(settings().getInt("count"), 4);
  EXPECT_EQ(settings().getString("name"), "wick");
}

}  // namespace
}  // namespace game
