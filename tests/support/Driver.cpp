/*
 * Plays the game as a person would: it holds keys and fingers, lets frames pass and looks for
 * pictures and texts in the scene. startEngine has to come first, because input and steps go to
 * the director. Time moves only in frames(), on which the waits and the gestures are built. Input
 * and steps pass through runGame, and a request that cannot be met throws a Failure with the
 * caller's place, the time and the scene.
 */
#include "support/Driver.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

/// Out of the way of the fingers that a script holds down itself.
constexpr int kGestureFinger = 9;

// Rounds to the nearest frame; cutting off would lose one whenever the product falls just short of
// a whole number.
int toFrames(float seconds) {
  return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond));
}

// Lets pictureOf pass over the slice that a button is showing, so that the button is found once
// and not twice.
bool isPartOfButton(const Node& node) {
  const auto* button = dynamic_cast<const Button*>(node.parent());
  return button && button->picture(button->look()) == &node;
}

// A button goes by the picture of its normal look, whatever look it has at the moment. The result
// is empty for a node without a picture.
std::string_view pictureOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->pictureName();
  if (const auto* button = dynamic_cast<const Button*>(&node)) {
    return button->picture(Button::Look::Normal)->pictureName();
  }
  const auto* slice = dynamic_cast<const NineSlice*>(&node);
  return slice && !isPartOfButton(node) ? slice->pictureName() : std::string_view();
}

// Takes the last node that is on screen, or else the last of all, so that things beyond the edge
// can be found too. Null only if there are no nodes.
template <class T>
T* topmost(const std::vector<T*>& nodes) {
  const auto seen = std::find_if(nodes.rbegin(), nodes.rend(), Driver::isOnScreen);
  if (seen != nodes.rend()) return *seen;
  return nodes.empty() ? nullptr : nodes.back();
}

bool screenContains(Vec2 point) {
  return Rect::at({}, visibleSize()).contains(point);
}

std::string classOf(const Node& node) {
  // __cxa_demangle allocates its result with malloc, so it has to be given back with free and not
  // with delete.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  return name.get();
}

}  // namespace

std::filesystem::path builtAssets() {
  // A variable that is set but empty counts as not set.
  const char* chosen = std::getenv("TUMBLEWICK_ASSETS");
  return chosen && *chosen ? chosen : TUMBLEWICK_ASSET_DIR;
}

Driver::~Driver() = default;

void Driver::startEngine(Size screen, Renderer* renderer, AudioDevice* audio) {
  // Counted before the engine is built, so that stopEngine can tell how many objects have outlived
  // it.
  objectsBefore_ = Object::liveCount();
  fingers_.clear();
  engine_.emplace(Platform{renderer ? *renderer : nullRenderer_, audio ? *audio : sound, clock, device, store,
                           assetFolder_, screen});
}

int Driver::stopEngine() {
  engine_.reset();
  return Object::liveCount() - objectsBefore_;
}

std::string Driver::situation() const {
  return fmt::format("at {:.2f} s in {}", elapsed(), scene() ? classOf(*scene()) : "no scene");
}

void Driver::fail(const std::string& problem, Caller caller) const {
  throw Failure(fmt::format("{} ({})", problem, situation()), caller);
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) {
    runGame([] { director().step(); });
    ++frameCount_;
    // Comes after the count has gone up, so that this hook and onFrame see the step as done.
    afterStep();
    if (onFrame) onFrame();
  }
}

void Driver::seconds(float duration) {
  frames(toFrames(duration));
}

void Driver::until(const Condition& condition, float limit, Caller caller) {
  if (!within(limit, condition)) fail(fmt::format("still waiting after {} s", limit), caller);
}

// Asks before the first frame and after each one: a limit of 3 frames gives the condition 4
// chances, and one that already holds costs no time.
bool Driver::within(float limit, const Condition& condition) {
  for (int left = toFrames(limit); !condition(); --left) {
    if (left <= 0) return false;
    frames();
  }
  return true;
}

void Driver::hold(Key key) {
  runGame([&] { director().input().keyDown(key); });
}

void Driver::release(Key key) {
  runGame([&] { director().input().keyUp(key); });
}

// A frame passes while the key is down and another after its release, so the game can react to
// both.
void Driver::press(Key key) {
  hold(key);
  frames();
  release(key);
  frames();
}

void Driver::fingerDown(Vec2 point, int finger) {
  // Keeps the point, because fingerUp is given none and lifts the finger where it last was.
  runGame([&] { director().input().touchDown(finger, fingers_[finger] = point); });
}

void Driver::fingerMove(Vec2 point, int finger) {
  runGame([&] { director().input().touchMove(finger, fingers_[finger] = point); });
}

void Driver::fingerUp(int finger) {
  runGame([&] { director().input().touchUp(finger, fingers_[finger]); });
}

void Driver::scroll(Vec2 point, Vec2 notches, Caller caller) {
  requireOnScreen(point, caller);
  runGame([&] { director().input().scroll(point, notches); });
  frames();
}

void Driver::tap(Vec2 point, Caller caller) {
  requireOnScreen(point, caller);
  fingerDown(point, kGestureFinger);
  frames();
  fingerUp(kGestureFinger);
  frames();
}

void Driver::tap(const Node* node, Caller caller) {
  if (!node) fail("there is nothing to tap", caller);
  tap(middleOf(node), caller);
}

void Driver::drag(Vec2 from, Vec2 to, float duration, Caller caller) {
  // Only the start must be on the screen; a drag may end beyond the edge.
  requireOnScreen(from, caller);
  fingerDown(from, kGestureFinger);
  // At least one step, so that even a drag without duration arrives.
  const int steps = std::max(1, toFrames(duration));
  for (int step = 1; step <= steps; ++step) {
    // Measured back from the end: with 4 steps the finger stands at 1/4, 1/2 and 3/4 of the way,
    // and the last step, with a factor of 0, hits the end exactly.
    fingerMove(to + (from - to) * (static_cast<float>(steps - step) / steps), kGestureFinger);
    frames();
  }
  fingerUp(kGestureFinger);
  frames();
}

void Driver::requireOnScreen(Vec2 point, Caller caller) const {
  if (!screenContains(point)) fail(fmt::format("({}, {}) is off the screen", point.x, point.y), caller);
}

bool Driver::isWhollyOnScreen(const Node* node) {
  const Rect box = boxOnScreen(node);
  // Two opposite corners are enough, since the box and the screen are both upright rectangles.
  return screenContains(box.origin()) && screenContains({box.right(), box.top()});
}

void Driver::walkScene(const std::function<void(Node&)>& visit) const {
  if (scene()) scene()->walk(visit);
}

// Leaves out hidden nodes but keeps those beyond the edge; isOnScreen tells them apart.
std::vector<Node*> Driver::pictures(std::string_view file) const {
  return findAll<Node>([file](Node& node) { return pictureOf(node) == file && node.isShown(); });
}

Node* Driver::picture(std::string_view file) const {
  return topmost(pictures(file));
}

const Node& Driver::requirePicture(std::string_view file, Caller caller) const {
  const Node* found = picture(file);
  if (!found) fail(fmt::format("there is no {}", file), caller);
  return *found;
}

// A part of the text is enough, so "77" would also find "1770".
Label* Driver::label(std::string_view text) const {
  return topmost(findAll<Label>(
      [text](Label& label) { return label.text().find(text) != std::string::npos && label.isShown(); }));
}

// The middle alone decides, so a node that is partly cut off may still count. Null counts as not
// on screen.
bool Driver::isOnScreen(const Node* node) {
  return node && node->isRunning() && node->isShown() && screenContains(middleOf(node));
}

}  // namespace engine
