#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <variant>

#include "engine/input/Input.h"

union SDL_Event;
struct SDL_MouseWheelEvent;

namespace desktop {

/// Turns the window's mouse, fingers and keys into the engine's, and hands them over between steps.
class InputQueue {
 public:
  /// `window` is the window's size, in which the picture is centred between bars. Other kinds of event are
  /// ignored.
  void add(const SDL_Event& event, engine::Size window);
  /// Call before each step. A release, and all after it, waits until its press has had a step: the game reads
  /// held keys once a step, and would miss the tap.
  void deliver();
  /// Drops what is waiting, and lets go of every key and finger.
  void releaseAll();

 private:
  enum class Phase { Down, Move, Up, Scroll };
  /// A key, the number of a finger, or the wheel.
  using Source = std::variant<engine::Key, int, std::monostate>;
  struct Event {
    Source source;
    Phase phase;
    engine::Vec2 location{};
    engine::Vec2 notches{};
  };

  void addKey(const SDL_Event& event);
  void addTouch(std::int64_t id, Phase phase, engine::Vec2 point, engine::Size window);
  void addScroll(const SDL_MouseWheelEvent& wheel, engine::Size window);
  static void send(const Event& event);

  std::deque<Event> waiting_;
  std::map<std::int64_t, int> fingers_;  // The numbers of those that are down, by the system's identifiers.
  int nextFinger_ = 0;
};

}  // namespace desktop
