#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "game/Prelude.h"

namespace game {

class MiscUtil {
 public:
  MiscUtil() = delete;

  /// From `low` to `high`, both included; 0 if there is no such number.
  static int getRandom(int low, int high);
  static bool probably(float chance);
  /// Shuffles a vector, array or span. Unlike the draws above, it is seeded from the clock at every call.
  template <class Items>
  static void shuffle(Items&& items) {
    shuffleBy(std::size(items), [&](std::size_t i, std::size_t j) { std::swap(items[i], items[j]); });
  }

  /// "Level_2_5".
  static std::string getLevelString(int big, int small);

  static int getYear();
  static int getMonth();
  static int getDay();

  /// Whether the node and all its ancestors are visible.
  static bool isNodeVisible(const Node* node) { return node && node->isShown(); }
  static void setAllChildOpacity(Node* node, int opacity);

  /// The best of the pointers or `Ref`s before the first null one, as a plain pointer; of equals, the last.
  template <class Items, class IsBetter>
  static auto getObjectFromArray(const Items& items, IsBetter isBetter) {
    decltype(&**std::begin(items)) best = nullptr;
    for (decltype(best) item : items) {
      if (!item) break;
      if (!best || !isBetter(best, item)) best = item;
    }
    return best;
  }

  /// While `node` is visible, nothing beneath it can be touched.
  static void applyOverrideTouchBelow(Node* node);
  /// Calls `function` whenever a touch ends, anywhere on the screen.
  static void attachTouchEnded(Node* node, std::function<void()> function);

 private:
  static void shuffleBy(std::size_t count, const std::function<void(std::size_t, std::size_t)>& swap);
};

}  // namespace game
