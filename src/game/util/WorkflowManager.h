#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/Prelude.h"

namespace game {

/// Runs a script one step at a time. Each step calls `next` once, when it is over; if it does so at once, the
/// following step runs inside it.
class WorkflowManager {
 public:
  using Step = std::function<void(WorkflowManager*)>;

  void addWork(Step step) { steps_.push_back(std::move(step)); }
  /// For a step that reaches the sequencer through its owner.
  void addWork(std::function<void()> step);

  /// Runs the first step, without rewinding.
  void begin() { runStep(0); }
  void next() { runStep(++index_); }
  /// `next` as the end of an action sequence. The sequencer must outlive the action.
  Action nextAction();

 private:
  void runStep(std::size_t index);

  std::size_t index_ = 0;
  std::vector<Step> steps_;
};

}  // namespace game
