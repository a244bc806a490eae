#include "game/overlays/WinLayer.h"

#include <array>
#include <span>

#include "game/services/LocalizeManager.h"
#include "game/util/MiscUtil.h"

namespace game {
namespace {

struct Rota {
  std::array<int, 3> titles{1, 2, 3};
  std::array<int, 4> poems{1, 2, 3, 4};
  std::size_t wins = 0;
};

PerLaunch<Rota> rota;

// The first poem is written for the first win, so it keeps its place.
void drawOrders() {
  MiscUtil::shuffle(std::span(rota->poems).subspan(1));
  MiscUtil::shuffle(rota->titles);
}

}  // namespace

void WinLayer::show() {
  NavigationLayer::show();
  showIQ(getCurrentIQ());
  const std::size_t turn = rota->wins++;
  if (turn == 0) drawOrders();
  setWording({
      .title = localized("WIN_TITLE_%d", rota->titles[turn % rota->titles.size()]),
      .lead = localized("WIN_LEAD"),
      .poem = localized("WIN_POETRY_%d", rota->poems[turn % rota->poems.size()]),
      .mainButton = localized("WIN_NEXT"),
  });
}

}  // namespace game
