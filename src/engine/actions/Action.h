#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// A description of something that a node does over time; see Actions.h for the vocabulary. It is a small
/// value without state of its own, so it can be stored, and run on many nodes or again while it runs.
class Action {
 public:
  /// Thirty steps of a sixtieth are half a second, whichever way they round.
  static constexpr double kTimeSlack = 1e-5;

  /// One performance of an action.
  struct Stage {
    Node& node;
    /// Set as soon as the performance is stopped, which may be from inside one of its own steps.
    bool stopped = false;
  };
  /// Brings the node to its state at a time since the start. The last call is at exactly the duration.
  using Playback = std::function<void(double seconds)>;
  /// Reads the node's starting state.
  using Start = std::function<Playback(Stage&)>;

  /// An action that does nothing.
  Action();
  Action(double duration, Start start);

  double duration() const { return script_->duration; }
  Playback start(Stage& stage) const { return script_->start(stage); }

  /// Copies of one action are equal; two that were built alike are not.
  bool operator==(const Action&) const = default;

 private:
  struct Script {
    double duration;
    Start start;
  };

  std::shared_ptr<const Script> script_;
};

}  // namespace engine
