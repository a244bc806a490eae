#pragma once

#include <utility>

namespace engine {

/// Counts the engines that this process has started.
int launchNumber();

/// A static variable that lasts for one launch of the application. A shipped game is launched once a
/// process; a test launches it many times, and finds these as a new process would.
template <class T>
class PerLaunch {
 public:
  PerLaunch() = default;
  explicit PerLaunch(T initial) : initial_(initial), value_(std::move(initial)) {}

  T& operator*() {
    if (std::exchange(launch_, launchNumber()) != launchNumber()) value_ = initial_;
    return value_;
  }
  T* operator->() { return &**this; }

 private:
  T initial_{};
  T value_{};
  int launch_ = 0;
};

}  // namespace engine
