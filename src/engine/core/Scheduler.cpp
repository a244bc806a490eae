/*
 * Keeps one roster of nodes for each pass and runs the rosters in order. A node's bits in
 * `enlistedPasses_` mirror the rosters that it is on, so enlisting twice has no effect; a node
 * that runs out of work leaves its roster when the pass ends.
 */
#include "engine/core/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

std::uint8_t bitOf(Pass pass) {
  return 1U << static_cast<int>(pass);
}

}  // namespace

void Scheduler::enlist(Node& node, Pass pass) {
  if (node.enlistedPasses_ & bitOf(pass)) return;
  node.enlistedPasses_ |= bitOf(pass);
  rosters_[static_cast<int>(pass)].nodes.emplace_back(&node);
}

void Scheduler::advance(float dt) {
  for (const Pass pass : {Pass::Actions, Pass::Updates, Pass::Timers}) run(pass, dt);
}

void Scheduler::clear() {
  for (Roster& roster : rosters_) {
    for (Node* node : std::exchange(roster.nodes, {})) node->enlistedPasses_ = 0;
  }
}

void Scheduler::run(Pass pass, float dt) {
  Roster& roster = rosters_[static_cast<int>(pass)];
  ++roster.round;
  // By index, and only those who were there at the start: the list grows under us.
  for (std::size_t i = 0, count = roster.nodes.size(); i < count; ++i) {
    Node* node = roster.nodes[i];
    if (node->hasWork(pass)) node->work(pass, dt);
  }
  std::erase_if(roster.nodes, [pass](Node* node) {
    if (node->hasWork(pass)) return false;
    node->enlistedPasses_ &= ~bitOf(pass);
    // The frame takes over the reference, so that no node's destructor runs while `erase_if` is
    // still moving the list.
    keepForFrame(node);
    return true;
  });
}

}  // namespace engine
