/*
 * Turns touches on a node into drags through one shared Drag that the callbacks hold together, so
 * that what one touch changes is still known in the next.
 */
#include "game/stages/common/Drag.h"

#include "game/util/CooUtil.h"
#include "game/util/Hook.h"

namespace game {
namespace {

bool grabs(const Drag& drag, const Touch& touch) {
  return CooUtil::isNodeContainsTouch(drag.handle, touch, drag.margin.x, drag.margin.y) &&
         (!drag.grabbed || drag.grabbed());
}

void pull(Drag& drag, const Touch& touch) {
  if (!drag.handle) return;
  if (drag.stickiness > 0) {
    // The distance is taken from where the touch began: with a stickiness of 20, a finger that
    // goes 15 out and back has not pulled.
    if ((touch.location - touch.start).length() <= drag.stickiness) return;
    drag.stickiness = 0;
    callHook(drag.cameLoose, touch);
  }
  drag.moved ? drag.moved(touch.delta()) : drag.handle->shift(touch.delta());
}

}  // namespace

void listenForDrags(Node* owner, Drag drag) {
  const auto shared = std::make_shared<Drag>(std::move(drag));
  owner->listenForTouches({.swallows = shared->swallows,
                           .began = [shared](const Touch& touch) { return grabs(*shared, touch); },
                           .moved = [shared](const Touch& touch) { pull(*shared, touch); },
                           .ended = shared->released});
}

}  // namespace game
