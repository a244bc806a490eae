#include "game/util/WorkflowManager.h"

namespace game {

void WorkflowManager::addWork(std::function<void()> step) {
  steps_.emplace_back([step = std::move(step)](WorkflowManager*) { step(); });
}

Action WorkflowManager::nextAction() {
  return call([this] { next(); });
}

void WorkflowManager::runStep(std::size_t index) {
  if (index >= steps_.size()) return;
  const Step step = steps_[index];  // A copy, since the step may add others.
  step(this);
}

}  // namespace game
