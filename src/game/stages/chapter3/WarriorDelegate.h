#pragma once

namespace game {

class Warrior;

/// Hears what the units of a battle do, and decides what comes of it.
class WarriorDelegate {
 public:
  /// A sword's blow has landed.
  virtual void wrAttackedAnother(Warrior* attacker, Warrior* target) = 0;
  virtual void wrDeadEvent(Warrior* warrior) = 0;
  virtual void wrFireEvent(Warrior* shooter) = 0;
  /// After every hit, even one that did no harm.
  virtual void wrHealthyChanged(Warrior* warrior) = 0;

 protected:
  ~WarriorDelegate() = default;
};

}  // namespace game
