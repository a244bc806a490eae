/*
 * Tasks are swapped out under the lock but run without it, so a task can itself call `post`
 * without a deadlock.
 */
#include "engine/core/Mailbox.h"

#include <utility>

namespace engine {

void Mailbox::post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void Mailbox::runAll() {
  for (const auto& task : takeAll()) task();
}

std::vector<std::function<void()>> Mailbox::takeAll() {
  const std::lock_guard lock(mutex_);
  return std::exchange(tasks_, {});
}

Mailbox& engineMailbox() {
  static Mailbox mailbox;
  return mailbox;
}

}  // namespace engine
