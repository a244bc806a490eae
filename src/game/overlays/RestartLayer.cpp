/*
 * Each showing picks its texts by how often this layer was shown before. Titles climb from 1 and
 * stay at 8, while poems and button texts go round in orders shuffled once in the constructor.
 * After the entrance, a timer counts the medal down.
 */
#include "game/overlays/RestartLayer.h"

#include <algorithm>

#include "game/services/LocalizeManager.h"
#include "game/util/MiscUtil.h"

namespace game {
namespace {

constexpr std::size_t kTitleCount = 8;

}  // namespace

RestartLayer::RestartLayer() {
  MiscUtil::shuffle(poemOrder_);
  MiscUtil::shuffle(buttonTextOrder_);
}

void RestartLayer::show() {
  NavigationLayer::show();
  setWording({
      .title = localized("RESTART_TITLE_%d", std::min(showings_ + 1, kTitleCount)),
      .lead = localized("RESTART_LEAD"),
      .poem = localized("RESTART_POETRY_%d", poemOrder_[showings_ % poemOrder_.size()]),
      .mainButton = localized("RESTART_RESTART_%d", buttonTextOrder_[showings_ % buttonTextOrder_.size()]),
  });
  ++showings_;
}

void RestartLayer::doInShowEnd() {
  schedule<&RestartLayer::countIQDown>(0.05f);
}

void RestartLayer::countIQDown() {
  showIQ(shownIQ_);
  // The member keeps its value between showings, so the next countdown goes on from there. From
  // 250 to 220 takes four ticks, the last of which shows 220 and stops the timer.
  if (shownIQ_ > getCurrentIQ()) {
    shownIQ_ -= 10;
  } else {
    unschedule<&RestartLayer::countIQDown>();
  }
}

}  // namespace game
