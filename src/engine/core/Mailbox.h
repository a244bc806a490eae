#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Tasks that any thread hands in and one thread runs.
class Mailbox {
 public:
  void post(std::function<void()> task);
  /// A task that is posted meanwhile waits for the next call.
  void runAll();
  void clear() { takeAll(); }

 private:
  std::vector<std::function<void()>> takeAll();

  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

/// Outlives every engine, so that another thread never races with a launch or a shutdown.
Mailbox& engineMailbox();

}  // namespace engine
