/*
 * Wins are counted in statics shared by all layers of this class, so a new layer carries on the
 * rotation where the last one stopped.
 */
#include "game/overlays/WinLayer.h"

#include <span>

#include "game/services/LocalizeManager.h"
#include "game/util/MiscUtil.h"

namespace game {

PerLaunch<std::size_t> WinLayer::_currentWinIndex;
PerLaunch<std::array<int, 3>> WinLayer::_winTitleIndex{{1, 2, 3}};
PerLaunch<std::array<int, 4>> WinLayer::_winPoetryIndex{{1, 2, 3, 4}};

// The first poem is written for the first win, so it keeps its place.
void WinLayer::drawOrders() {
  MiscUtil::shuffle(std::span(*_winPoetryIndex).subspan(1));
  MiscUtil::shuffle(*_winTitleIndex);
}

void WinLayer::show() {
  NavigationLayer::show();
  showIQ(getCurrentIQ());
  const std::size_t turn = (*_currentWinIndex)++;
  // The orders are drawn once, before their first use. Turn 0 then reads poem 1, which the shuffle
  // left in front; turn 4 takes the title at index 1 and comes back to poem 1.
  if (turn == 0) drawOrders();
  setWording({
      .title = localized("WIN_TITLE_%d", _winTitleIndex->at(turn % _winTitleIndex->size())),
      .lead = localized("WIN_LEAD"),
      .poem = localized("WIN_POETRY_%d", _winPoetryIndex->at(turn % _winPoetryIndex->size())),
      .mainButton = localized("WIN_NEXT"),
  });
}

}  // namespace game
