/*
 * Builds actions from two helpers: instant() for a single effect, and gradual() for a change over
 * time. Both look at the node only when a performance starts, so one action can run on many nodes
 * and from any state. Moves and jumps all go through moveAlong(), which lets several of them act
 * on a node at once. Turning, scaling, fading and tinting instead compute each value from the
 * state at the start, and overwrite what others set meanwhile.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Progress = std::function<void(float fraction)>;

Action instant(std::function<void(Node&)> effect) {
  // The playback may borrow `effect`: a performance holds its action.
  return {0, [effect = std::move(effect)](Action::Stage& stage) -> Action::Playback {
            return [&effect, &stage](double) { effect(stage.node); };
          }};
}

/// `plan` reads the node's starting state, and returns what to do at each fraction of the time.
Action gradual(float seconds, std::function<Progress(Node&)> plan) {
  // Negative lengths and NaN fail the comparison and become 0.
  const double duration = seconds > 0 ? seconds : 0;
  return {duration, [duration, plan = std::move(plan)](Action::Stage& stage) -> Action::Playback {
            return [duration, progress = plan(stage.node)](double time) {
              // Without a length, 0 / 0 would give NaN, so the action goes straight to its end.
              progress(duration > 0 ? static_cast<float>(time / duration) : 1);
            };
          }};
}

float mix(float from, float to, float fraction) {
  // Weighted this way, a fraction of 1 gives exactly `to`, where from + (to - from) could miss it
  // by rounding.
  return from * (1 - fraction) + to * fraction;
}

int mixChannel(int from, int to, float fraction) {
  // Rounds to the nearest step, so halfway from 0 to 255 is 128. The clamp holds targets outside
  // the range of a channel.
  return std::clamp(static_cast<int>(std::lround(mix(from, to, fraction))), 0, 255);
}

Path hops(Vec2 offset, float height, int jumps) {
  return [=](float fraction) {
    const float hop = std::fmod(fraction * jumps, 1.f);
    return offset * fraction + Vec2{0, 4 * height * hop * (1 - hop)};
  };
}

Progress turn(Node& node, float degrees) {
  return [&node, degrees, from = node.rotation()](float fraction) {
    node.setRotation(from + degrees * fraction);
  };
}

Progress grow(Node& node, Vec2 to) {
  return [&node, to, from = Vec2{node.scaleX(), node.scaleY()}](float fraction) {
    node.setScaleX(mix(from.x, to.x, fraction));
    node.setScaleY(mix(from.y, to.y, fraction));
  };
}

}  // namespace

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) {
    // Calling an empty function would throw, so an action built from one does nothing.
    if (function) function();
  });
}

Action appear() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action vanish() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
  return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action showPicture(std::string file) {
  return instant([file = std::move(file)](Node& node) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    assert(sprite && "only a sprite shows pictures");
    if (sprite) sprite->setPicture(file);
  });
}

Action delay(float seconds) {
  return gradual(seconds, [](Node&) { return [](float) {}; });
}

// `plan` gets the position at the start and returns a path relative to it.
Action moveAlong(float seconds, std::function<Path(Vec2 start)> plan) {
  return gradual(seconds, [plan = std::move(plan)](Node& node) -> Progress {
    const Vec2 start = node.position();
    return [&node, path = plan(start), origin = start, last = start](float fraction) mutable {
      // Say a move by 100 has brought the node from 0 to 50, and something else pushes it to 60.
      // The origin becomes 10, and the move ends at 110 instead of undoing the push.
      origin += node.position() - last;  // Whatever else has moved the node meanwhile.
      last = origin + path(fraction);
      node.setPosition(last);
    };
  });
}

Action moveBy(float seconds, Vec2 offset) {
  return jumpBy(seconds, offset, 0, 0);
}

Action moveTo(float seconds, Vec2 target) {
  return jumpTo(seconds, target, 0, 0);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return moveAlong(seconds, [=](Vec2) { return hops(offset, height, jumps); });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
  // The offset is fixed at the start, so a node pushed on its way lands beside the target by as
  // much.
  return moveAlong(seconds, [=](Vec2 start) { return hops(target - start, height, jumps); });
}

Action rotateBy(float seconds, float degrees) {
  return gradual(seconds, [degrees](Node& node) { return turn(node, degrees); });
}

Action rotateTo(float seconds, float degrees) {
  return gradual(seconds, [degrees](Node& node) {
    // Drops whole turns, so that repeated rotations do not pile up: 750 becomes 30.
    node.setRotation(std::fmod(node.rotation(), 360.f));
    // The remainder lies between -180 and 180: from 350 to 10, -340 becomes 20, and the node ends
    // at 370.
    const float shortWay = std::remainder(degrees - node.rotation(), 360.f);
    // A half turn may come out with either sign; it is made positive, so that it turns the same
    // way every time.
    return turn(node, shortWay == -180 ? 180 : shortWay);
  });
}

Action scaleTo(float seconds, float scale) {
  return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
  return gradual(seconds, [=](Node& node) { return grow(node, {scaleX, scaleY}); });
}

// The factor applies to the scale at the start, so running it twice with 2 takes a scale of 1 to
// 4.
Action scaleBy(float seconds, float factor) {
  return gradual(seconds, [=](Node& node) {
    return grow(node, Vec2{node.scaleX(), node.scaleY()} * factor);
  });
}

Action fadeTo(float seconds, int opacity) {
  return gradual(seconds, [opacity](Node& node) -> Progress {
    return [&node, opacity, from = node.opacity()](float fraction) {
      node.setOpacity(mixChannel(from, opacity, fraction));
    };
  });
}

Action fadeIn(float seconds) {
  return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
  return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
  return gradual(seconds, [color](Node& node) -> Progress {
    return [&node, color, from = node.color()](float fraction) {
      const auto channel = [=](int a, int b) {
        return static_cast<std::uint8_t>(mixChannel(a, b, fraction));
      };
      node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
    };
  });
}

// The node plays no part. `apply` gets exactly `to` at the end, and nothing else when the time is
// 0.
Action tween(float seconds, float from, float to, std::function<void(float)> apply) {
  return gradual(seconds, [from, to, apply = std::move(apply)](Node&) -> Progress {
    return [from, to, &apply](float fraction) { apply(mix(from, to, fraction)); };
  });
}

Action animation(std::vector<std::string> pictures, float secondsEach) {
  std::vector<Action> steps;
  for (std::string& picture : pictures) {
    steps.push_back(showPicture(std::move(picture)));
    // The last picture has its delay too, or a loop would replace it at once.
    steps.push_back(delay(secondsEach));
  }
  return sequence(std::move(steps));
}

Action loopAnimation(std::vector<std::string> pictures, float secondsEach) {
  return forever(animation(std::move(pictures), secondsEach));
}

// Fills in the first "%d" without padding: "a%d.png" from 1 to 3 gives a1.png, a2.png and a3.png.
// The pattern must contain it, or replace() throws; a `last` below `first` gives no names.
std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
  const std::size_t gap = pattern.find("%d");
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) {
    names.push_back(std::string(pattern).replace(gap, 2, std::to_string(number)));
  }
  return names;
}

}  // namespace engine
