/*
 * Turns SDL events into keys, touches and scrolls in world coordinates, queues them, and plays
 * them into the director's input. The event's type picks the translation, whose result joins the
 * back of waiting_; deliver later takes events from the front and passes them to send. An entry in
 * fingers_ ties a system identifier to the number the game sees, from an accepted press until its
 * release. Moves and releases that find no entry are dropped.
 */
#include "host/desktop/InputQueue.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"

namespace desktop {
namespace {

using namespace engine;

// The identifier under which the left mouse button takes its place in fingers_ beside real
// fingers.
constexpr std::int64_t kMouse = -1;

std::optional<Key> translate(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> kKeys{
      {SDLK_ESCAPE, Key::Back},     {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return}, {SDLK_LSHIFT, Key::Shift},        {SDLK_RSHIFT, Key::Shift},
      {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},         {SDLK_SPACE, Key::Space}};
  const auto found = kKeys.find(code);
  return found != kKeys.end() ? std::optional(found->second) : std::nullopt;
}

// The smaller ratio is the scale at which the whole picture fits, and y is flipped because SDL
// counts it downwards. With 800 × 400 visible in a window of 1000 × 1000, the scale is 1.25; the
// point (500, 250) lies 250 above the middle, so it becomes (400, 400), the top edge of the
// picture.
Vec2 toWorld(Vec2 point, Size window) {
  const Size visible = visibleSize();
  const float scale = std::min(window.width / visible.width, window.height / visible.height);
  const Vec2 fromMiddle = (point - window.middle()) / scale;
  return visible.middle() + Vec2{fromMiddle.x, -fromMiddle.y};
}

// A drag may run onto the bars or out of the window; its location then stops at the edge of the
// picture.
Vec2 keptOnScreen(Vec2 world) {
  return {std::clamp(world.x, 0.f, visibleSize().width), std::clamp(world.y, 0.f, visibleSize().height)};
}

}  // namespace

void InputQueue::add(const SDL_Event& event, Size window) {
  const auto click = [&](Phase phase) {
    if (event.button.button == SDL_BUTTON_LEFT)
      addTouch(kMouse, phase, {event.button.x, event.button.y}, window);
  };
  const auto touch = [&](Phase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives a finger's place as a fraction of the window, so it is scaled to the units that
    // the mouse already uses.
    addTouch(finger.fingerId, phase, {finger.x * window.width, finger.y * window.height}, window);
  };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return addKey(event);
    case SDL_MOUSEBUTTONDOWN:
      return click(Phase::Down);
    case SDL_MOUSEMOTION:
      // Motion arrives with no button held as well; addTouch drops it, since kMouse then has no
      // entry.
      return addTouch(kMouse, Phase::Move, {event.motion.x, event.motion.y}, window);
    case SDL_MOUSEBUTTONUP:
      return click(Phase::Up);
    case SDL_MOUSEWHEEL:
      return addScroll(event.wheel, window);
    case SDL_FINGERDOWN:
      return touch(Phase::Down);
    case SDL_FINGERMOTION:
      return touch(Phase::Move);
    case SDL_FINGERUP:
      return touch(Phase::Up);
  }
}

void InputQueue::addKey(const SDL_Event& event) {
  const std::optional<Key> key = translate(event.key.keysym.sym);
  // The system's auto-repeats are left out, so a held key counts as one press.
  if (key && !event.key.repeat)
    waiting_.push_back({*key, event.type == SDL_KEYDOWN ? Phase::Down : Phase::Up});
}

void InputQueue::addTouch(std::int64_t id, Phase phase, Vec2 point, Size window) {
  const Vec2 world = toWorld(point, window);
  // Not on the bars: behind them lie buttons that have slid off the screen.
  if (phase == Phase::Down && Rect::at({}, visibleSize()).contains(world))
    fingers_.emplace(id, nextFinger_++);
  // A press that began on the bars was given no number, so its moves and release end here.
  const auto finger = fingers_.find(id);
  if (finger == fingers_.end()) return;
  waiting_.push_back({finger->second, phase, keptOnScreen(world)});
  // Erased after its number has been queued; the next press with this identifier gets a new
  // number.
  if (phase == Phase::Up) fingers_.erase(finger);
}

void InputQueue::addScroll(const SDL_MouseWheelEvent& wheel, Size window) {
  const Vec2 world = toWorld({static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)}, window);
  if (!Rect::at({}, visibleSize()).contains(world)) return;
  // As the system gives them, so that a player who has turned the sense round keeps it.
  waiting_.push_back({std::monostate{}, Phase::Scroll, world, {wheel.preciseX, wheel.preciseY}});
}

// With A down, A up and B down waiting, the first call sends A down and stops at the release,
// which stays at the front. The next call starts with an empty justPressed, so it sends A up and B
// down.
void InputQueue::deliver() {
  std::set<Source> justPressed;
  for (; !waiting_.empty(); waiting_.pop_front()) {
    const Event& event = waiting_.front();
    if (event.phase == Phase::Up && justPressed.contains(event.source)) return;
    if (event.phase == Phase::Down) justPressed.insert(event.source);
    send(event);
  }
}

// Keys are dealt with first, and they come only as Down or Up. After that the source of a Down,
// Move or Up is a finger's number, as std::get<int> requires.
void InputQueue::send(const Event& event) {
  Input& input = director().input();
  if (const Key* key = std::get_if<Key>(&event.source)) {
    return event.phase == Phase::Down ? input.keyDown(*key) : input.keyUp(*key);
  }
  switch (event.phase) {
    case Phase::Down:
      return input.touchDown(std::get<int>(event.source), event.location);
    case Phase::Move:
      return input.touchMove(std::get<int>(event.source), event.location);
    case Phase::Up:
      return input.touchUp(std::get<int>(event.source), event.location);
    case Phase::Scroll:
      return input.scroll(event.location, event.notches);
  }
}

// With fingers_ empty, a finger still on the glass is ignored until it is pressed anew.
void InputQueue::releaseAll() {
  waiting_.clear();
  fingers_.clear();
  director().input().releaseAll();
}

}  // namespace desktop
