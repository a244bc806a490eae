/*
 * Builds actions out of other actions, each result being a total duration and a function that
 * starts a playback. Durations are added up when an action is built, while progress lives in the
 * playback, so each start begins afresh. Sequences and parallel parts advance through a Relay,
 * which turns time since the whole began into time within a step. Easings instead bend the time
 * that one action is given.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"

// A playback may borrow from its action's closure: a performance holds its action until it is over.

namespace engine {
namespace {

// As a duration it keeps the end test in Relay from ever holding, and a sum or maximum that
// includes it is endless too.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays actions one after another. Time that is left over from one goes to the next in the same frame.
class Relay {
 public:
  explicit Relay(Action::Stage& stage) : stage_(&stage) {}

  /// Brings `step` up to `time`; true if it has ended and the next may start.
  bool play(const Action& step, double time) {
    // Started only now, so that a step finds the state that the steps before it have left.
    if (!playback_) playback_ = step.start(*stage_);
    const bool ends = time + Action::kTimeSlack >= begin_ + step.duration();
    // A step that ends gets exactly its duration, so a late frame cannot carry it too far.
    playback_(ends ? step.duration() : time - begin_);
    if (!ends) return false;
    playback_ = nullptr;
    // Moves on by the duration, not to `time`: if a 0.4 s step ends at 0.5, the next one is given
    // 0.1.
    begin_ += step.duration();
    return !stage_->stopped;
  }

 private:
  Action::Stage* stage_;
  Action::Playback playback_;
  // When the current step began, in seconds since the whole did.
  double begin_ = 0;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
  double duration = 0;
  for (const Action& step : steps) duration += step.duration();
  return {duration, [steps = std::move(steps)](Action::Stage& stage) -> Action::Playback {
            return [&steps, relay = Relay(stage), next = std::size_t{0}](double time) mutable {
              while (next < steps.size() && relay.play(steps[next], time)) ++next;
            };
          }};
}

Action repeat(const Action& action, int times) {
  // A count of zero or less gives an empty sequence, which lasts no time and does nothing.
  return sequence(std::vector(std::max(times, 0), action));
}

Action forever(Action action) {
  return {kEndless, [action = std::move(action)](Action::Stage& stage) -> Action::Playback {
            return [&action, relay = Relay(stage)](double time) mutable {
              // An action that takes no time plays once a frame.
              while (relay.play(action, time) && action.duration() > Action::kTimeSlack) {
              }
            };
          }};
}

Action together(std::vector<Action> parts) {
  double duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.duration());
  return {duration, [parts = std::move(parts)](Action::Stage& stage) -> Action::Playback {
            return [&parts, &stage, relays = std::vector(parts.size(), Relay(stage)),
                    ended = std::vector(parts.size(), false)](double time) mutable {
              for (std::size_t i = 0; i < parts.size() && !stage.stopped; ++i) {
                // Without the flag, a part that has ended would be started again by its relay on
                // the next frame.
                if (!ended[i]) ended[i] = relays[i].play(parts[i], time);
              }
            };
          }};
}

Action ease(Action action, std::function<float(float)> curve) {
  const double duration = action.duration();
  return {duration,
          [duration, action = std::move(action),
           curve = std::move(curve)](Action::Stage& stage) -> Action::Playback {
            return [duration, &curve, playback = action.start(stage)](double time) {
              // Relay's slack can start a step slightly early, with a time just below 0, for which
              // a fractional power would give NaN.
              const auto fraction = static_cast<float>(std::max(time, 0.0) / duration);
              // The end is exact whatever the curve gives at 1. Before it, a curve may pass 1 and
              // so hand on a time beyond the duration; a sequence inside does not go back to steps
              // it has finished.
              playback(time >= duration ? duration : duration * curve(fraction));
            };
          }};
}

Action easeIn(Action action, float rate) {
  return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
  // easeIn turned about: with rate 2, half the time gives 0.75 rather than 0.25.
  return ease(std::move(action), [rate](float t) { return 1 - std::pow(1 - t, rate); });
}

Action easeSineIn(Action action) {
  return ease(std::move(action), [](float t) { return 1 - std::cos(t * kPi / 2); });
}

Action easeSineOut(Action action) {
  return ease(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}

Action easeExponentialIn(Action action) {
  // 2^10 - 1 is 1023, so the curve runs from exactly 0 to 1.
  return ease(std::move(action), [](float t) { return (std::exp2(10 * t) - 1) / 1023; });
}

Action easeElasticOut(Action action) {
  constexpr float kPeriod = 0.3f;
  // Swings around 1 with shrinking width: at 0.15 it is about 1.35.
  return ease(std::move(action),
              [](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod); });
}

}  // namespace engine
