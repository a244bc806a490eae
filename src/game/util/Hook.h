#pragma once

#include <functional>

namespace game {

/// Calls `hook` if it is set. It runs from a copy, so it may replace or clear itself.
template <class... Parameters, class... Arguments>
void callHook(const std::function<void(Parameters...)>& hook, const Arguments&... arguments) {
  if (const auto copy = hook) copy(arguments...);
}

}  // namespace game
