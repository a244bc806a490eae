/*
 * A white layer that starts hidden and transparent and fades to an opacity of 200 in 0.3 seconds;
 * `show` is `resume` from zero.
 */
#include "game/widgets/Veil.h"

#include "game/util/MiscUtil.h"

namespace game {

Veil* Veil::create(Node* owner, Touches touches) {
  auto* veil = make<Veil>(touches);
  owner->addChild(veil, -1);
  return veil;
}

Veil::Veil(Touches touches) : ColorLayer(kWhite.withAlpha(0), visibleSize()) {
  setVisible(false);
  if (touches == Touches::Swallowed) MiscUtil::applyOverrideTouchBelow(this);
}

void Veil::show() {
  setOpacity(0);
  resume();
}

void Veil::resume() {
  setVisible(true);
  // An earlier fade may still be running and would contend for the opacity.
  stopAllActions();
  run(fadeTo(0.3f, 200));
}

}  // namespace game
