/*
 * Checks the parts that stand between SDL and the engine: the pacer that turns clock time into
 * game steps, the queue that turns SDL events into keys, touches and scrolls, and the shell's
 * message boxes and sharing. The queue tests feed in made-up events and deliver them one round at
 * a time; the scene's listeners write what they hear into a string, so that both the content and
 * the order of each round can be compared.
 */
#include <SDL.h>

#include "game/services/LocalizeManager.h"
#include "host/desktop/DesktopShell.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/InputQueue.h"
#include "support/EngineFixture.h"

namespace desktop {
namespace {

using namespace engine;
using namespace std::chrono_literals;

TEST(FramePacerTest, TheGameKeepsItsPaceOnAnyMonitor) {
  for (const int rate : {30, 50, 60, 75, 144}) {
    FramePacer pacer(1.0 / 60, {});
    int steps = 0;
    // Ten seconds at 60 steps a second make 600. The last frame comes a little before the end: at
    // 30 Hz it is at 9.967 s, worth 598 steps, hence the tolerance of 2.
    for (int frame = 0; frame < 10 * rate; ++frame)
      steps += pacer.takeSteps(FramePacer::Time(1'000'000'000ns * frame / rate));
    EXPECT_NEAR(steps, 600, 2) << rate << " Hz";
  }
}

TEST(FramePacerTest, AfterAStallItCatchesUpAFewStepsAndForgetsTheRest) {
  FramePacer pacer(1.0 / 60, {});
  const FramePacer::Time late(5s);
  EXPECT_EQ(pacer.takeSteps(late), FramePacer::kMostStepsAtOnce);
  // Five seconds are worth 300 steps. If those beyond the limit were kept, they would come out
  // here.
  EXPECT_EQ(pacer.takeSteps(late + 1ms), 0);
  EXPECT_EQ(pacer.takeSteps(pacer.nextStep()), 1);
}

struct InputQueueTest : EngineFixture {
  /// Twice the visible size, with bars of 200 on both sides.
  static constexpr Size kWindow{2000, 960};

  InputQueueTest() {
    scene()->listenForKeys({.pressed = [this](Key key) { heard += "v" + std::to_string(int(key)) + " "; },
                            .released = [this](Key key) { heard += "^" + std::to_string(int(key)) + " "; }});
    scene()->listenForTouches({.began = [this](const Touch& touch) { return note('v', touch), true; },
                               .ended = [this](const Touch& touch) { note('^', touch); },
                               .scrolled =
                                   [this](const Scroll& scroll) {
                                     heard += "s" + testing::PrintToString(scroll.location) +
                                              testing::PrintToString(scroll.notches) + " ";
                                     return true;
                                   }});
  }
  void note(char what, const Touch& touch) { heard += what + testing::PrintToString(touch.location) + " "; }

  void key(SDL_EventType type, SDL_Keycode code, bool repeat = false) {
    SDL_Event event{.key = {}};
    event.key.type = type, event.key.keysym.sym = code, event.key.repeat = repeat;
    queue.add(event, kWindow);
  }
  // In window pixels, from the top left. The window shows the scene at twice its size beside a bar
  // of 200, so (400, 60) is heard as ((400 - 200) / 2, 480 - 60 / 2) = (100, 450).
  void mouse(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{.button = {}};
    event.button.type = type, event.button.button = button, event.button.x = x, event.button.y = y;
    queue.add(event, kWindow);
  }
  // SDL gives a finger's place as a fraction of the window: x = 0.25 is pixel 500, heard as 150,
  // and y = 0.25 is pixel 240, heard as 360.
  void finger(SDL_EventType type, SDL_FingerID id, float x) {
    SDL_Event event{.tfinger = {}};
    event.tfinger.type = type, event.tfinger.fingerId = id, event.tfinger.x = x, event.tfinger.y = 0.25f;
    queue.add(event, kWindow);
  }
  void wheel(int x, int y, float across, float up) {
    SDL_Event event{.wheel = {}};
    event.wheel.type = SDL_MOUSEWHEEL, event.wheel.mouseX = x, event.wheel.mouseY = y;
    event.wheel.preciseX = across, event.wheel.preciseY = up;
    queue.add(event, kWindow);
  }
  // One round of delivery. The log is emptied with it, so the next call shows the next round
  // alone.
  std::string delivered() {
    queue.deliver();
    return std::exchange(heard, {});
  }

  InputQueue queue;
  std::string heard;
};

TEST_F(InputQueueTest, KeysGetTheEnginesCodesAndDoNotRepeat) {
  key(SDL_KEYDOWN, SDLK_LEFT, true);
  for (SDL_Keycode code :
       {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_RETURN, SDLK_RSHIFT, SDLK_a, SDLK_LEFT, SDLK_RIGHT, SDLK_SPACE}) {
    key(SDL_KEYDOWN, code);
  }
  // Had the repeat counted as a press, v26 would stand first. Eight keys went in and seven are
  // heard, as one has no code here.
  EXPECT_EQ(delivered(), "v6 v7 v10 v12 v26 v27 v59 ");
}

TEST_F(InputQueueTest, EveryPressLastsAStepHoweverShortItWas) {
  key(SDL_KEYDOWN, SDLK_SPACE);
  key(SDL_KEYUP, SDLK_SPACE);
  mouse(SDL_MOUSEBUTTONDOWN, 400, 60);
  mouse(SDL_MOUSEBUTTONUP, 400, 60);
  // A release waits for the round after its press, and what was queued behind it waits too, which
  // keeps the order. So the click starts in the second round and ends in the third.
  EXPECT_EQ(delivered(), "v59 ");
  EXPECT_EQ(delivered(), "^59 v(100, 450) ");
  EXPECT_EQ(delivered(), "^(100, 450) ");
}

TEST_F(InputQueueTest, TheBarsAndTheOtherMouseButtonsTouchNothing) {
  mouse(SDL_MOUSEBUTTONDOWN, 190, 60);
  // The press before it fell on the left bar, which ends at 200, so this release has no touch to
  // end.
  mouse(SDL_MOUSEBUTTONUP, 400, 60);
  mouse(SDL_MOUSEBUTTONDOWN, 400, 60, SDL_BUTTON_RIGHT);
  EXPECT_EQ(delivered(), "");
}

TEST_F(InputQueueTest, TheWheelScrollsWhereThePointerIsInTurnWithTheClicks) {
  mouse(SDL_MOUSEBUTTONDOWN, 400, 60);
  wheel(400, 60, 0.5f, -2);
  mouse(SDL_MOUSEBUTTONUP, 400, 60);
  wheel(190, 60, 0, 1);
  wheel(1000, 480, 0, 1);
  EXPECT_EQ(delivered(), "v(100, 450) s(100, 450)(0.5, -2) ");
  EXPECT_EQ(delivered(), "^(100, 450) s(400, 240)(0, 1) ");
}

TEST_F(InputQueueTest, FingersAreToldApartAndLosingTheFocusLiftsAll) {
  // Both numbers are 0 in their lower 32 bits, so a queue that shortened them would take the two
  // fingers for one.
  finger(SDL_FINGERDOWN, 1LL << 40, 0.25f);
  finger(SDL_FINGERDOWN, 1LL << 41, 0.5f);
  key(SDL_KEYDOWN, SDLK_LEFT);
  EXPECT_EQ(delivered(), "v(150, 360) v(400, 360) v26 ");
  finger(SDL_FINGERUP, 1LL << 41, 0.75f);
  EXPECT_EQ(delivered(), "^(650, 360) ");
  key(SDL_KEYDOWN, SDLK_SPACE);
  // Space was still waiting in the queue, so neither its press nor a release is heard. The finger
  // is lifted where it was last seen.
  queue.releaseAll();
  EXPECT_EQ(delivered(), "^(150, 360) ^26 ");
}

struct DesktopShellTest : EngineFixture {
  DesktopShell desktop;
};

TEST_F(DesktopShellTest, AMessageBoxTakesOneTapOrGoesByItself) {
  int touches = 0;
  scene()->listenForTouches({.began = [&](const Touch&) { return ++touches, true; }});
  desktop.showMessageBox("分享成功", "^_^");
  EXPECT_TRUE(isOnScreen(label("分享成功")));
  tap({5, 5});
  EXPECT_FALSE(label("分享成功"));
  EXPECT_EQ(touches, 0);

  desktop.showMessageBox("Oh dear", "T_T");
  seconds(2);
  EXPECT_TRUE(label("Oh dear"));
  until([&] { return !label("Oh dear"); });
}

TEST_F(DesktopShellTest, AShareSucceedsOnlyIfItsLineReachesTheClipboard) {
  game::LocalizeManager::sharedInstance()->initLoad();
  desktop.share();
  frames();
  // The clipboard needs SDL's video, which the first share did not have. The override priority
  // makes the hint win over an environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  desktop.share();
  frames();
  const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
  SDL_Quit();

  ASSERT_EQ(device.messageBoxes.size(), 2U);
  EXPECT_EQ(device.messageBoxes[0].title, "T_T");
  EXPECT_EQ(device.messageBoxes[1].title, "^_^");
  EXPECT_NE(std::string(clipboard.get()).find("Tumblewick"), std::string::npos);
}

}  // namespace
}  // namespace desktop
