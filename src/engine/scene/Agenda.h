#pragma once

#include <list>

#include "engine/scene/Node.h"

// Node's private bookkeeping. Lists, because a callback may add entries while its own is in use; for the same
// reason an entry that is over is only marked, and swept when no callback of its kind is running.

namespace engine {

struct Node::Performance {
  Action action;
  Action::Stage stage;
  std::uint64_t addedInRound = 0;
  Action::Playback playback{};
  double elapsed = 0;
};

struct Node::Timer {
  const void* key = nullptr;
  std::function<void(float)> function;
  double interval = 0;
  bool repeats = false;
  std::uint64_t addedInRound = 0;
  bool cancelled = false;
  double waited = 0;  ///< Towards the next call, with what the last one was late by.
  double sinceLastCall = 0;
};

struct Node::Agenda {
  std::list<Performance> performances;
  std::list<Timer> timers;
  std::list<TouchListener> touchListeners;
  std::list<KeyListener> keyListeners;
  bool busy = false;

  void sweep() {
    if (busy) return;
    performances.remove_if([](const Performance& performance) { return performance.stage.stopped; });
    timers.remove_if([](const Timer& timer) { return timer.cancelled; });
  }
};

}  // namespace engine
