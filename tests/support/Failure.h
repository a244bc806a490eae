#pragma once

#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>

namespace engine {

/// The line that a failure is blamed on. As a last parameter, `Caller caller = Caller::current()`.
using Caller = std::source_location;

/// Thrown when a scripted run cannot go on. Uncaught, it fails and ends the test.
class Failure : public std::runtime_error {
 public:
  Failure(const std::string& problem, Caller caller)
      : std::runtime_error(std::string(caller.file_name()) + ":" + std::to_string(caller.line()) + ": " +
                           problem) {}
};

/// Takes the failures that are found in a destructor, where nothing can be thrown. By default it ends the
/// process; the tests' `main` makes it fail the running test.
extern std::function<void(const Failure&)> reportFailure;

/// The name of the running test. The tests' `main` sets it.
extern std::function<std::string()> runName;

}  // namespace engine
