#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;

/// The three passes of a frame, in their order.
enum class Pass : std::uint8_t { Actions, Updates, Timers };

/// Gives time to the nodes of the running scene that have something to do, in the order in which they asked.
/// Nodes enlist themselves; nobody else needs this class.
class Scheduler {
 public:
  void enlist(Node& node, Pass pass);
  void advance(float dt);
  void clear();

  /// How often `pass` has begun. Work that is added during a pass compares this to wait for the next.
  std::uint64_t round(Pass pass) const { return rosters_[static_cast<int>(pass)].round; }

 private:
  struct Roster {
    std::vector<Ref<Node>> nodes;
    std::uint64_t round = 0;
  };

  void run(Pass pass, float dt);

  std::array<Roster, 3> rosters_;
};

}  // namespace engine
