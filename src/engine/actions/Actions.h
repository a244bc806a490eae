#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

// The vocabulary of scripts. Every action reads its starting state when its turn comes, not when it is built.
//
//   door->run(sequence(delay(0.4f), call([this] { creak(); }), moveBy(0.3f, {-70, 0})));

namespace engine {

// Instants.

Action call(std::function<void()> function);
Action appear();
Action vanish();
Action place(Vec2 position);
Action removeSelf();
/// For sprites only.
Action showPicture(std::string file);

// Changes over time. Moves and jumps on one node add up.

Action delay(float seconds);
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 target);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
Action rotateBy(float seconds, float degrees);
/// Takes the short way; clockwise at exactly half a turn.
Action rotateTo(float seconds, float degrees);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hands `apply` a value that runs from `from` to `to`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply);

/// A movement of one's own. `plan` gets the starting position, and returns the offset from it at each
/// fraction of the time.
using Path = std::function<Vec2(float fraction)>;
Action moveAlong(float seconds, std::function<Path(Vec2 start)> plan);

/// Shows a sprite's pictures in turn, and stays on the last.
Action animation(std::vector<std::string> pictures, float secondsEach);
/// `forever(animation(...))`.
Action loopAnimation(std::vector<std::string> pictures, float secondsEach);
/// The names that `pattern` gives with `first` to `last` in place of its "%d".
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

// Combinations.

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(const Action& action, int times);
Action forever(Action action);

template <class... Rest>
Action sequence(Action first, Action second, Rest... rest) {
  return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}
template <class... Rest>
Action together(Action first, Action second, Rest... rest) {
  return together(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

// Easings.

Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeExponentialIn(Action action);
Action easeElasticOut(Action action);
/// Any other curve from 0 to 1.
Action ease(Action action, std::function<float(float)> curve);

}  // namespace engine
