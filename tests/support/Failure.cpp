/*
 * Defaults for the two hooks; the reporter leaves by `_Exit`, so no further destructors run.
 */
#include "support/Failure.h"

#include <cstdlib>
#include <iostream>

namespace engine {

std::function<void(const Failure&)> reportFailure = [](const Failure& failure) {
  std::cerr << failure.what() << '\n';
  std::_Exit(EXIT_FAILURE);
};

std::function<std::string()> runName = [] { return "run"; };

}  // namespace engine
