/*
 * Gives a colour layer properties that a tween can set by key, and an opacity that its children
 * can follow, either once or on every update.
 */
#include "game/widgets/MyLayerColor.h"

#include "game/util/MiscUtil.h"

namespace game {

MyLayerColor* MyLayerColor::createShade() {
  auto* shade = create(kBlack.withAlpha(200), visibleSize());
  MiscUtil::applyOverrideTouchBelow(shade);
  return shade;
}

void MyLayerColor::updateTweenAction(float value, std::string_view key) {
  if (key == WIDTH) setSize({value, height()});
  if (key == POSITION_X) setX(value);
}

void MyLayerColor::setNeedSyncChildOpacity(bool syncs) {
  syncsChildOpacity_ = syncs;
  // Updates are only ever switched on here. After syncing is turned off, `update` checks the flag
  // and does nothing.
  if (syncs) safeScheduleUpdate();
}

void MyLayerColor::update(float /*dt*/) {
  if (syncsChildOpacity_) forceSyncChildOpacityOnce();
}

void MyLayerColor::forceSyncChildOpacityOnce() {
  MiscUtil::setAllChildOpacity(this, opacity());
}

}  // namespace game
