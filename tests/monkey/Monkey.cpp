/*
 * Plays the game at random, one frame for each act: it may change mood, then works the keys, the
 * fingers, the overlays and the device before letting the frame run. The choices come from the
 * dice, so the same seed repeats a run only while the order of the draws stays the same. Touches
 * live in a fixed set of strokes, begun in one act and continued in later ones. For scripted
 * stretches, follow takes over and runs many frames under a limit.
 */
#include "monkey/Monkey.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "game/overlays/OptionLayer.h"
#include "game/overlays/PromptLayer.h"
#include "game/overlays/RestartLayer.h"
#include "support/HintPlay.h"

namespace game {
namespace {

constexpr int kHardlyEver = 100'000;
constexpr int kMoodFrames = 200;
constexpr std::uint64_t kNanosecondsPerFrame = 16'666'667;

// Kept apart from Failure, so that a script which catches its own failures can't swallow the
// signal to stop.
struct Interruption {};

Vec2 keptOnScreen(Vec2 point) {
  // The last point inside a screen 800 wide is 799, hence the 1 taken off.
  return {std::clamp(point.x, 0.f, visibleSize().width - 1),
          std::clamp(point.y, 0.f, visibleSize().height - 1)};
}

bool covers(const Node* node, Vec2 point) {
  return Driver::isOnScreen(node) && Rect::at({}, node->size()).contains(node->toLocal(point));
}

void winHintGame(Pilot& pilot, PromptLayer::Mode mode, Bombs bombs) {
  switch (mode) {
    case PromptLayer::Mode::Code:
      return winCodeGame(pilot);
    case PromptLayer::Mode::Encourage:
      return winEncourageGame(pilot);
    case PromptLayer::Mode::Pong:
      return playPong(pilot, bombs);
  }
}

}  // namespace

// Each number is the odds against an action in one frame, so smaller means busier: a tap of 8
// starts a touch in about one frame of eight. The jump value drives both Space and Shift.
const Monkey::Mood Monkey::kMoods[] = {
    {.steer = 40, .jump = 25, .tap = 150, .drag = 400, .oddKey = 3000},
    {.steer = 12, .jump = 60, .tap = 60, .drag = 200, .oddKey = 3000},
    {.steer = 200, .jump = 300, .tap = 8, .drag = 100, .oddKey = 1500},
    {.steer = 100, .jump = 100, .tap = 60, .drag = 15, .oddKey = 3000},
    {.steer = 5, .jump = 5, .tap = 2, .drag = 8, .oddKey = 400},
    {.steer = 400, .jump = kHardlyEver, .tap = 200, .drag = kHardlyEver, .oddKey = kHardlyEver},
};

void Monkey::act() {
  if (dice_.oneIn(kMoodFrames)) mood_ = dice_.pick(kMoods);
  workKeys();
  workFingers();
  useTheOverlays();
  sufferTheDevice();
  // The clock moves on by a sixtieth of a second before the frame, so the frame sees the new time.
  pilot_.clock.now += kNanosecondsPerFrame;
  pilot_.frames();
}

// Runs the script until it returns, the frames are used up or goesOn turns false. The hook runs on
// each frame and throws through the script to end it; with 100 frames, the hundredth call throws.
// Only Interruption is caught here, so a script handles its own Failure.
void Monkey::follow(const std::function<void()>& script, int frames, const Driver::Condition& goesOn) {
  letGo();
  pilot_.onFrame = [&] {
    if (--frames <= 0 || (goesOn && !goesOn())) throw Interruption();
  };
  try {
    script();
  } catch (const Interruption&) {
  }
  // The hook refers to this call's own parameters, so it must not outlive the call.
  pilot_.onFrame = {};
  letGo();
}

// Keys and fingers.

void Monkey::workKeys() {
  // Right appears three times in five, so that the walk tends onward through the stage.
  constexpr eDirection kWays[] = {eDirection::Right, eDirection::Right, eDirection::Right, eDirection::Left,
                                  eDirection::None};
  constexpr Key kOddKeys[] = {Key::Back, Key::Backspace, Key::Return, Key::Left, Key::Right};
  if (dice_.oneIn(mood_.steer)) pilot_.steer(dice_.pick(kWays));
  // Space also closes the hint, which would then never be played.
  const bool isReading = pilot_.stageScene() && pilot_.stageScene()->isPromptShowing();
  // With a jump value of 25, Space goes down in one frame of 25, or one of 500 while the hint is
  // open, and is held for about 6 frames.
  toggle(Key::Space, isReading ? 20 * mood_.jump : mood_.jump, 6);
  toggle(Key::Shift, 2 * mood_.jump, 20);
  if (!dice_.oneIn(mood_.oddKey)) return;
  const Key key = dice_.pick(kOddKeys);
  pilot_.hold(key);
  // One time in four the key stays down until something else releases it.
  if (!dice_.oneIn(4)) pilot_.release(key);
}

// Both draws are made whether or not the key is down, so a key can also be pressed and released
// within one frame.
void Monkey::toggle(Key key, int framesUp, int framesDown) {
  if (dice_.oneIn(framesUp)) pilot_.hold(key);
  if (dice_.oneIn(framesDown)) pilot_.release(key);
}

void Monkey::workFingers() {
  if (dice_.oneIn(mood_.tap)) {
    // Mostly a short touch, one in eight perhaps a long press. With 0 frames, the loop at the end
    // of this method lifts the finger before the game has run a frame.
    const int frames = dice_.between(0, dice_.oneIn(8) ? 90 : 5);
    // Two buttons that are let go in one frame both click before either has had its effect.
    for (int fingers = dice_.oneIn(5) ? 2 : 1; fingers > 0; --fingers) {
      const Vec2 point = aim();
      beginStroke(point, point, frames);
    }
  }
  if (dice_.oneIn(mood_.drag)) {
    const Vec2 from = aim();
    const Vec2 to = dragEnd(from);
    beginStroke(from, to, dice_.between(1, 50));
  }
  for (int finger = 0; finger < std::ssize(strokes_); ++finger) continueStroke(finger);
}

void Monkey::beginStroke(Vec2 from, Vec2 to, int frames) {
  // The slot's index doubles as the finger's number. When all the slots are in use, the new stroke
  // is dropped.
  const auto free = std::ranges::find(strokes_, false, &Stroke::isDown);
  if (free == strokes_.end() || shiesFrom(from)) return;
  *free = {from, to, frames, true};
  pilot_.fingerDown(from, static_cast<int>(free - strokes_.begin()));
}

void Monkey::continueStroke(int finger) {
  Stroke& stroke = strokes_[finger];
  if (!stroke.isDown) return;
  if (stroke.framesLeft == 0) {
    stroke.isDown = false;
    return pilot_.fingerUp(finger);
  }
  // Covers an equal share of what is left: 90 units in 3 frames go 30, 60, 90, and the next call
  // lifts the finger. The check for 0 above also prevents a division by zero.
  stroke.point = stroke.point + (stroke.end - stroke.point) * (1.f / stroke.framesLeft--);
  pilot_.fingerMove(stroke.point, finger);
}

void Monkey::letGo() {
  // Both must be cleared together, or a stroke would go on moving a finger that is no longer down.
  director().input().releaseAll();
  strokes_ = {};
}

// Where to put them.

Vec2 Monkey::aim() {
  // Two in five aim at a button, two in five at a game object and one in five anywhere, which also
  // serves when no such target is on the screen.
  const int choice = dice_.between(1, 5);
  const Node* target = choice <= 2   ? anyOnScreen<Button>()
                       : choice <= 4 ? anyOnScreen<GameObject>()
                                     : nullptr;
  return target ? somewhereOn(*target) : anywhere();
}

Vec2 Monkey::anywhere() {
  const Size screen = visibleSize();
  // Values in braces are evaluated from left to right, so x is drawn before y with every compiler.
  return {dice_.between(0, static_cast<int>(screen.width) - 1),
          dice_.between(0, static_cast<int>(screen.height) - 1)};
}

Vec2 Monkey::somewhereOn(const Node& node) {
  const Vec2 percent{dice_.between(5, 95), dice_.between(5, 95)};
  // A node may hang partly off the screen, so the chosen point is brought back within it.
  return keptOnScreen(node.toWorld({node.width() * percent.x / 100, node.height() * percent.y / 100}));
}

/// A mouse can be dragged out of the window, so this may be off the screen.
Vec2 Monkey::dragEnd(Vec2 from) {
  if (dice_.oneIn(2)) return aim();
  const int reach = dice_.oneIn(4) ? 900 : 120;
  return from + Vec2{dice_.between(-reach, reach), dice_.between(-reach, reach)};
}

// Gives null when there is none, since the dice can't pick from an empty list.
template <class T>
Node* Monkey::anyOnScreen() {
  const std::vector<T*> nodes = pilot_.findAll<T>([](T& node) { return Driver::isOnScreen(&node); });
  return nodes.empty() ? nullptr : dice_.pick(nodes);
}

/// Or it would spend its time in the hint and on the title.
bool Monkey::shiesFrom(Vec2 point) {
  const BaseStageScene* scene = pilot_.stageScene();
  const OptionLayer* bar = scene ? scene->getOptionLayer() : nullptr;
  const RestartLayer* result = scene ? scene->getRestartLayer() : nullptr;
  // Two of three touches on the hint button are refused; below, 29 of 30 on a button that leads
  // out.
  if (bar && covers(bar->getPromptBtn(), point)) return !dice_.oneIn(3);
  const bool leadsOut =
      (bar && covers(bar->getBackBtn(), point)) || (result && covers(result->getHomeBtn(), point));
  return leadsOut && !dice_.oneIn(30);
}

// Errands and accidents.

void Monkey::useTheOverlays() {
  const BaseStageScene* scene = pilot_.stageScene();
  if (!scene) return;
  if (scene->getRestartLayer() && dice_.oneIn(30)) reachFor(scene->getRestartLayer()->getMainBtn());
  // The touch still has to get past shiesFrom, which lets one in three through, so this takes
  // effect about once in 4500 frames.
  if (scene->getOptionLayer() && dice_.oneIn(1500)) reachFor(scene->getOptionLayer()->getPromptBtn());
  // Comes last because it runs frames, during which the stage may close and leave the scene
  // pointer dangling.
  if (scene->isPromptShowing() && dice_.oneIn(200)) playTheHintGame();
}

void Monkey::reachFor(const Node* button) {
  if (Driver::isOnScreen(button)) beginStroke(Driver::middleOf(button), Driver::middleOf(button), 1);
}

void Monkey::playTheHintGame() {
  // Held weakly because the layer can be destroyed while the script runs; isOpen then turns false
  // and follow stops the script at that frame.
  const Weak<PromptLayer> hint = pilot_.stageScene()->getPromptLayer();
  const Bombs bombs = dice_.oneIn(3) ? Bombs::Catch : Bombs::Dodge;
  const auto isOpen = [&] { return hint && hint->isRunning() && hint->isShowing(); };
  const auto play = [&] {
    // A hint that is already being played or has been won is left alone.
    if (!isOpen() || hint->getGame() || hint->hasWon()) return;
    try {
      acceptHintOffer(pilot_);
      if (hint->getGame()) winHintGame(pilot_, hint->getMode(), bombs);
    } catch (const Failure&) {  // A result screen or a dialog may lie on top of the panel.
    }
  };
  follow(play, dice_.between(100, 1500), isOpen);
}

void Monkey::sufferTheDevice() {
  if (dice_.oneIn(700)) letGo();  // The window has lost the focus.
  if (dice_.oneIn(700)) visitTheBackground();
  // Each share is answered once, some frames after it was made, and succeeds three times in four.
  if (sharesAnswered_ < pilot_.java.shares && dice_.oneIn(40)) {
    ++sharesAnswered_;
    pilot_.completeShare(!dice_.oneIn(4));
  }
}

void Monkey::visitTheBackground() {
  pilot_.application().enterBackground();
  // Half the time, keys and fingers stay down across the pause.
  if (dice_.oneIn(2)) letGo();
  pilot_.frames(dice_.between(0, 3));
  // The date may jump while the game is away; days up to 28 exist in every month.
  if (dice_.oneIn(4)) pilot_.clock.date.day = dice_.between(1, 28);
  pilot_.application().enterForeground();
}

}  // namespace game
