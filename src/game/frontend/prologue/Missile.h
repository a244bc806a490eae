#pragma once

#include "game/frontend/prologue/Side.h"
#include "game/objects/GameObject.h"

namespace game {

class DuelSet;

/// Each beats the next, and the last the first.
enum class Pick { Scissors = 1, Cloth = 2, Stone = 3 };

constexpr Pick beatenBy(Pick pick) {
  return static_cast<Pick>(static_cast<int>(pick) % 3 + 1);
}
constexpr Pick winnerOver(Pick pick) {
  return beatenBy(beatenBy(pick));
}
/// As the pictures' names have it.
std::string nameOf(Pick pick);

/// A pick in flight.
class Missile : public GameObject {
 public:
  /// It starts above its thrower's hand, transparent.
  static Missile* add(DuelSet* set, Side thrower, Pick pick);
  Missile(Side thrower, Pick pick) : thrower_(thrower), pick_(pick) {}

  Side thrower() const { return thrower_; }
  Pick pick() const { return pick_; }
  /// Leaves four shards in its place.
  void shatter();

 private:
  Side thrower_;
  Pick pick_;
};

}  // namespace game
