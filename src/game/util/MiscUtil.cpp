/*
 * Draws random numbers, shuffles, reads the date and sets up simple opacity and touch behaviour on
 * nodes. Plain draws share one random source, whereas a shuffle has its own generator and so
 * leaves the sequence of that source untouched.
 */
#include "game/util/MiscUtil.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/util/StringUtil.h"

namespace game {

namespace {

using ShuffleGenerator = std::minstd_rand0;

// Spelled out, because the standard distributions differ from one library to the next.
std::size_t pickBelow(std::size_t count, ShuffleGenerator& generator) {
  // Equal buckets keep the picks even. For a `count` of 3 each holds 715827881 values, and the
  // three left over at the top would give 3, so they are drawn again. `count` must not be 0.
  const std::size_t bucket = (ShuffleGenerator::max() - ShuffleGenerator::min()) / count;
  for (;;) {
    const std::size_t pick = (generator() - ShuffleGenerator::min()) / bucket;
    if (pick < count) return pick;
  }
}

}  // namespace

int MiscUtil::getRandom(int low, int high) {
  if (high < low) return 0;
  if (high == low) return low;
  randomSource().unit();  // Thrown away, but every later number of the game depends on its being drawn.
  const int count = high - low + 1;
  // From 3 to 5 there are 3 numbers, and a draw of 0.5 gives 1.5, cut to 1, hence 4. The cap keeps
  // a product that rounds up to `count` within the range.
  return low + std::min(static_cast<int>(randomSource().unit() * static_cast<float>(count)), count - 1);
}

bool MiscUtil::probably(float chance) {
  return randomSource().unit() < chance;
}

void MiscUtil::shuffleBy(std::size_t count, const std::function<void(std::size_t, std::size_t)>& swap) {
  ShuffleGenerator generator(static_cast<std::uint32_t>(wallClock().nanoseconds()));
  // Each item swaps with one at or before its own place, which makes all orders equally likely for
  // even picks. Fewer than two items need no swap.
  for (std::size_t i = 1; i < count; ++i) {
    if (const std::size_t j = pickBelow(i + 1, generator); j != i) swap(i, j);
  }
}

std::string MiscUtil::getLevelString(int big, int small) {
  return fillIn("Level_%d_%d", big, small);
}

int MiscUtil::getYear() {
  return wallClock().today().year;
}

int MiscUtil::getMonth() {
  return wallClock().today().month;
}

int MiscUtil::getDay() {
  return wallClock().today().day;
}

void MiscUtil::setAllChildOpacity(Node* node, int opacity) {
  if (!node) return;
  // Reaches direct children only; the node's own opacity stays.
  for (Node* child : node->children()) child->setOpacity(opacity);
}

void MiscUtil::applyOverrideTouchBelow(Node* node) {
  if (!node) return;
  // Visibility is asked at each touch, so hiding the node is enough to let touches through again.
  node->listenForTouches({.swallows = true, .began = [node](const Touch&) { return node->isVisible(); }});
}

void MiscUtil::attachTouchEnded(Node* node, std::function<void()> function) {
  if (!node) return;
  node->listenForTouches({
      .began = [](const Touch&) { return true; },
      .ended = [function = std::move(function)](const Touch&) { function(); },
  });
}

}  // namespace game
