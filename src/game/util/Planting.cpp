#include "game/util/Planting.h"

#include <cmath>
#include <optional>
#include <vector>

#include "game/objects/GameObject.h"

namespace game {
namespace {

/// How many of `views` show the thing at [left, right] whole, or -1 where one of them cuts it.
int viewsShowing(float left, float right, std::span<const Span> views) {
  int showing = 0;
  for (const Span& view : views) {
    if (left >= view.from && right <= view.to) {
      ++showing;
    } else if (right > view.from && left < view.to) {
      return -1;
    }
  }
  return showing;
}

}  // namespace

float uncutLeft(float left, float width, std::span<const Span> views, Span room) {
  // The best place is where it stands, or else one that puts it against an end of a view or of the room.
  std::vector<float> places{left, room.from, room.to - width};
  for (const Span& view : views) {
    for (const float end : {view.from, view.to}) places.insert(places.end(), {end, end - width});
  }
  std::optional<float> best;
  int bestShowing = 0;
  for (const float place : places) {
    if (!std::isfinite(place) || place < room.from || place + width > room.to) continue;
    const int showing = viewsShowing(place, place + width, views);
    if (showing < 0) continue;
    const auto isBetter = [&] {
      const float move = std::abs(place - left);
      const float bestMove = std::abs(*best - left);
      if (move != bestMove) return move < bestMove;
      return showing != bestShowing ? showing > bestShowing : place < *best;
    };
    if (!best || isBetter()) {
      best = place;
      bestShowing = showing;
    }
  }
  return best.value_or(left);
}

void plantUncut(GameObject* prop, Vec2 corner, std::span<const Span> views, Span room) {
  prop->setLeftBottomPostion({uncutLeft(corner.x, prop->width(), views, room), corner.y});
}

}  // namespace game
