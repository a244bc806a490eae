/*
 * Keeps the units of one side and remembers which is in front; the front is settled anew when a
 * unit joins, falls or is overtaken, and aimAt() points the other side's units at it.
 */
#include "game/stages/chapter3/Army.h"

#include "game/util/MiscUtil.h"

namespace game {
namespace {

bool hasSword(const Warrior* unit) {
  return kindOf(unit) == WarriorKind::Melee || kindOf(unit) == WarriorKind::SlimeBoy;
}

}  // namespace

WarriorKind kindOf(const Warrior* unit) {
  return static_cast<WarriorKind>(unit->stageTag());
}

bool isOnHeroSide(WarriorKind kind) {
  // Rests on the order of the values: 2 to 4 are the hero's side, 6 to 8 the enemy's.
  return kind <= WarriorKind::HeroCastle;
}

bool isCastle(WarriorKind kind) {
  return kind == WarriorKind::HeroCastle || kind == WarriorKind::EnemyCastle;
}

void Army::enlist(Warrior* unit) {
  units_.emplace_back(unit);
  if (!front_ || isCastle(kindOf(front_))) front_ = unit;
}

void Army::dismiss(const Warrior* unit) {
  std::erase_if(units_, [unit](const Warrior* member) { return member == unit; });
  front_ = foremost();
}

bool Army::promoteLeadingSword() {
  // A front implies at least one unit, so foremost() has something to return once front_ is
  // checked.
  if (!front_ || hasSword(front_) || !hasSword(foremost())) return false;
  front_ = foremost();
  return true;
}

void Army::aimAt(const Army& enemy) {
  for (Warrior* unit : units_) unit->setTarget(enemy.front());
}

Warrior* Army::foremost() const {
  return MiscUtil::getObjectFromArray(units_, [this](const Warrior* one, const Warrior* other) {
    return plan_.marchesRight ? one->x() > other->x() : one->x() < other->x();
  });
}

}  // namespace game
