#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// For `env`, before the game's program, where it stops without quitting: a start that fails, or a kill. A
/// game that quits looks for leaks itself, and leaves out those of the system's libraries.
inline constexpr const char* kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

/// Polls until `condition` holds. The patience is for a loaded machine; a passing test never uses it up.
bool eventually(const std::function<bool()>& condition);

/// A child process, which does not outlive this object or the test program.
class Process {
 public:
  /// Runs `body` in a copy of this process.
  explicit Process(const std::function<void()>& body);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  bool hasEnded();
  /// Waits for the end. As a shell gives it, with 128 added to a signal's number; -1 if it does not come.
  int exitCode();
  /// Asks it to end, and returns `exitCode`.
  int terminate();

 private:
  pid_t id_;
  std::optional<int> exitCode_;
};

/// For a `Process`'s body: becomes another program.
[[noreturn]] void execute(const std::vector<std::string>& command);

}  // namespace desktop
