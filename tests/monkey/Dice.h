#pragma once

#include <iterator>
#include <random>

namespace game {

/// Seeded choices that come out alike with every standard library.
class Dice {
 public:
  explicit Dice(unsigned seed) : generator_(seed) {}

  /// Both ends included.
  int between(int low, int high) { return low + static_cast<int>(generator_() % (high - low + 1u)); }
  bool oneIn(int count) { return between(1, count) == 1; }
  /// `items` must not be empty.
  template <class Items>
  auto pick(const Items& items) {
    return items[between(0, static_cast<int>(std::size(items)) - 1)];
  }

 private:
  std::mt19937 generator_;
};

}  // namespace game
