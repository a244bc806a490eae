// The half of Node that deals with time and input.

#include "engine/scene/Agenda.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

std::uint64_t currentRound(Pass pass) {
  return director().scheduler().round(pass);
}

}  // namespace

Node::Agenda& Node::agenda() {
  // Made on first use, so methods that only look or cancel must allow for null.
  if (!agenda_) agenda_ = std::make_unique<Agenda>();
  return *agenda_;
}

void Node::run(Action action) {
  // The round is noted so that advanceActions skips the action in the round that added it, even if
  // a callback adds it halfway through the pass.
  agenda().performances.push_back({std::move(action), {*this}, currentRound(Pass::Actions)});
  enlist(Pass::Actions);
}

void Node::stop(const Action& action) {
  if (!agenda_) return;
  for (Performance& performance : agenda_->performances) {
    if (performance.action == action) performance.stage.stopped = true;
  }
  // Does nothing during a pass; work sweeps once the loop is over.
  agenda_->sweep();
}

void Node::stopAllActions() {
  if (!agenda_) return;
  for (Performance& performance : agenda_->performances) performance.stage.stopped = true;
  agenda_->sweep();
}

bool Node::hasActions() const {
  const auto goesOn = [](const Performance& performance) { return !performance.stage.stopped; };
  return agenda_ && std::ranges::any_of(agenda_->performances, goesOn);
}

bool Node::isPerforming(const Action& action) const {
  const auto playsIt = [&](const Performance& performance) {
    return !performance.stage.stopped && performance.action == action;
  };
  return agenda_ && std::ranges::any_of(agenda_->performances, playsIt);
}

void Node::setUpdating(bool updating) {
  updating_ = updating;
  enlist(Pass::Updates);
}

void Node::after(float seconds, std::function<void()> function) {
  setTimer(nullptr, seconds, false, [function = std::move(function)](float) { function(); });
}

void Node::setTimer(const void* key, float interval, bool repeats, std::function<void(float)> function) {
  for (Timer& timer : agenda().timers) {
    if (key && timer.key == key && !timer.cancelled) {
      // A live timer with this key keeps its function, its repeating and the time already waited;
      // only the interval changes.
      timer.interval = interval;
      return;
    }
  }
  agenda_->timers.push_back({key, std::move(function), interval, repeats, currentRound(Pass::Timers)});
  enlist(Pass::Timers);
}

void Node::cancelTimer(const void* key) {
  if (!agenda_) return;
  for (Timer& timer : agenda_->timers) {
    if (timer.key == key) timer.cancelled = true;
  }
  agenda_->sweep();
}

void Node::cancelWork() {
  if (agenda_) {
    for (Timer& timer : agenda_->timers) timer.cancelled = true;
    // Its sweep also removes the timers cancelled above.
    stopAllActions();
  }
  for (Node* child : protectedChildren_) child->cancelWork();
  for (Node* child : children_) child->cancelWork();
}

TouchListener& Node::listenForTouches(TouchListener listener) {
  // The list keeps this reference valid when more listeners are added.
  return agenda().touchListeners.emplace_back(std::move(listener));
}

void Node::listenForKeys(KeyListener listener) {
  agenda().keyListeners.push_back(std::move(listener));
}

void Node::enlist(Pass pass) {
  if (hasWork(pass)) director().scheduler().enlist(*this, pass);
}

bool Node::hasWork(Pass pass) const {
  if (!running_) return false;
  if (pass == Pass::Updates) return updating_;
  return agenda_ && !(pass == Pass::Actions ? agenda_->performances.empty() : agenda_->timers.empty());
}

void Node::work(Pass pass, float dt) {
  if (pass == Pass::Updates) return update(dt);
  // Callbacks may stop actions or cancel timers. The flag keeps sweep from erasing the entry that
  // the loop stands on.
  agenda_->busy = true;
  pass == Pass::Actions ? advanceActions(dt) : advanceTimers(dt);
  agenda_->busy = false;
  agenda_->sweep();
}

void Node::advanceActions(float dt) {
  if (actionsPaused_) return;
  const std::uint64_t round = currentRound(Pass::Actions);
  for (Performance& performance : agenda_->performances) {
    if (performance.stage.stopped || performance.addedInRound == round) continue;
    // Starting waits for the first advance, so an action stopped before that never starts.
    if (!performance.playback) performance.playback = performance.action.start(performance.stage);
    performance.elapsed += dt;
    const double duration = performance.action.duration();
    const bool ends = performance.elapsed + Action::kTimeSlack >= duration;
    // The last call gets the exact duration, not the overshoot, so the playback finishes on its
    // end state.
    performance.playback(ends ? duration : performance.elapsed);
    if (ends) performance.stage.stopped = true;
  }
}

void Node::advanceTimers(float dt) {
  const std::uint64_t round = currentRound(Pass::Timers);
  for (Timer& timer : agenda_->timers) {
    if (timer.cancelled || timer.addedInRound == round) continue;
    timer.waited += dt;
    timer.sinceLastCall += dt;
    if (timer.waited + Action::kTimeSlack < timer.interval) continue;
    // Lateness carries over: with an interval of 0.5, a wait of 0.55 leaves 0.05. The cap at dt
    // stops a backlog from growing when the interval is shorter than a frame, as a timer is called
    // at most once a pass.
    timer.waited = std::min<double>(timer.waited - timer.interval, dt);
    // Set before the call, so that the function can set a new timer under the same key, and so
    // that a repeating timer cancelled from inside stays cancelled.
    timer.cancelled = !timer.repeats;
    timer.function(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
  }
}

}  // namespace engine
