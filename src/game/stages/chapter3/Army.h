#pragma once

#include <vector>

#include "game/stages/chapter3/Warrior.h"

namespace game {

/// A unit's stage tag.
enum class WarriorKind {
  Melee = 2,
  Ranger = 3,
  HeroCastle = 4,
  SlimeBoy = 6,
  SlimeGirl = 7,
  EnemyCastle = 8
};

WarriorKind kindOf(const Warrior* unit);
bool isOnHeroSide(WarriorKind kind);
bool isCastle(WarriorKind kind);

/// The living units of one side, its castle among them, and the one at their front that takes the blows.
class Army {
 public:
  struct Plan {
    bool marchesRight;
    std::size_t capacity;
    int firstZ;
  };

  explicit Army(Plan plan) : plan_(plan), nextZ_(plan.firstZ) {}

  /// Null once the last unit has fallen.
  Warrior* front() const { return front_; }
  std::size_t size() const { return units_.size(); }
  bool isFull() const { return size() >= plan_.capacity; }
  /// Newer units are drawn behind older ones.
  int takeZ() { return nextZ_--; }

  void enlist(Warrior* unit);
  void dismiss(const Warrior* unit);
  /// A sword that has overtaken the shooters becomes the front. Returns whether one has.
  bool promoteLeadingSword();
  void aimAt(const Army& enemy);

 private:
  Warrior* foremost() const;

  Plan plan_;
  int nextZ_;
  std::vector<Ref<Warrior>> units_;
  Ref<Warrior> front_;
};

}  // namespace game
