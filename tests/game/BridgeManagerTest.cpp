/*
 * Sends events, ratings and share results across the Java bridge and checks what arrives on either
 * side. The recording Java side notes outgoing calls, while the fixture itself acts as share
 * delegate and collects results. Share results may come from another thread, so they wait until a
 * frame runs on the engine's side.
 */
#include "game/services/BridgeManager.h"

#include <thread>

#include "game/app/AppDelegate.h"
#include "game/services/LocalizeManager.h"
#include "game/services/ShareManager.h"
#include "support/EngineFixture.h"
#include "support/RecordingJavaSide.h"

namespace game {
namespace {

class Bridge : public EngineFixture, public ShareDelegate {
 protected:
  Bridge() {
    // The Java side is set first because loading the texts may ask it which Chinese script to use.
    setJavaSide(java);
    LocalizeManager::sharedInstance()->initLoad();
  }
  void shareComplete(bool ok) override { outcomes.push_back(ok); }

  RecordingJavaSide java;
  std::vector<bool> outcomes;
};

TEST_F(Bridge, OnlyOnceOnlyEventsAndTheRatingAreRemembered) {
  for (int i = 0; i < 2; ++i) {
    BridgeManager::reportEvent("Once", true);
    BridgeManager::reportEvent("Always");
  }
  BridgeManager::rateUs();
  EXPECT_EQ(java.events, (std::vector<std::string>{"Once", "Always", "Always"}));
  EXPECT_EQ(java.ratings, 1);
  EXPECT_TRUE(store.getBool("vevvers"));
  EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(Bridge, AShareResultWaitsForTheEngineThreadAndGoesToTheDelegateOfThatTime) {
  ShareManager* sharing = ShareManager::sharedInstance();
  std::thread([sharing] { sharing->shareComplete(false); }).join();
  EXPECT_TRUE(device.messageBoxes.empty());
  sharing->setDelegate(this);
  frames();

  sharing->shareComplete(true);
  // The delegate is looked up when the frame runs, not when the result comes in: the first result
  // reaches the one set afterwards, the second finds none. Both still show a message box.
  sharing->setDelegate(nullptr);
  frames();

  EXPECT_EQ(outcomes, std::vector{false});
  ASSERT_EQ(device.messageBoxes.size(), 2u);
  EXPECT_EQ(device.messageBoxes[0].title, "T_T");
  EXPECT_EQ(device.messageBoxes[1].text, localized("SHARE_SUCCESS"));
}

TEST_F(Bridge, TheBackgroundStopsTheFramesButNotTheMusic) {
  const auto application = createApplication(java);
  Node* node = add(Node::create());
  node->run(moveBy(1, {60, 0}));
  sound.music = "A";

  application->enterBackground();
  seconds(2);
  // Time in the background does not count for actions, so the one-second move has not begun and
  // runs in full after the return.
  EXPECT_EQ(node->x(), 0);
  application->enterForeground();
  seconds(2);
  EXPECT_NEAR(node->x(), 60, 0.01);
  EXPECT_EQ(sound.music, "A");
}

}  // namespace
}  // namespace game
