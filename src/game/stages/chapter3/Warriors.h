#pragma once

#include "game/stages/chapter3/Warrior.h"

// The five kinds of unit. Each draws its range when it is made, so that a crowd does not stand on one spot.

namespace game {

/// What the other side hits when it attacks a castle: a post in front of the gate.
class WarriorCastle : public Warrior {
 public:
  static WarriorCastle* create() { return make<WarriorCastle>(); }
  WarriorCastle();

  void walk() override {}
  void dead() override;
};

/// It swings all the time, but a blow counts only in range.
class SwordWarrior : public Warrior {
 public:
  void beginAttack() override;
  void end() override;
  void dead() override;

 protected:
  SwordWarrior(std::string_view picture, int range, bool isFaceToRight);
  void holdSword(GameObject* sword);

 private:
  float raisedAngle() const { return getIsFaceToRight() ? -50 : 50; }

  Ref<GameObject> swordWithHand_;
};

/// It fires for as long as its target is in range.
class ShootingWarrior : public Warrior {
 public:
  void update(float dt) override;
  void dead() override;

 protected:
  ShootingWarrior(std::string_view aiming, std::string_view firing, bool isFaceToRight);

 private:
  Action fireAction_;
};

class WarriorMelee : public SwordWarrior {
 public:
  static WarriorMelee* create() { return make<WarriorMelee>(); }
  WarriorMelee();
  bool init() override;

  void walk() override;
  void stop() override;
  void dead() override;

 private:
  Action walkAction_;
};

class WarriorRanger : public ShootingWarrior {
 public:
  static WarriorRanger* create() { return make<WarriorRanger>(); }
  WarriorRanger() : ShootingWarrior("Warrior_ranger_1.png", "Warrior_ranger_2.png", true) {}
};

class WarriorSlimeBoy : public SwordWarrior {
 public:
  static WarriorSlimeBoy* create() { return make<WarriorSlimeBoy>(); }
  WarriorSlimeBoy();
  bool init() override;

  void dead() override;
};

class WarriorSlimeGirl : public ShootingWarrior {
 public:
  static WarriorSlimeGirl* create() { return make<WarriorSlimeGirl>(); }
  WarriorSlimeGirl() : ShootingWarrior("Slime_laugh.png", "Slime_laugh.png", false) {}
  bool init() override;

  void dead() override;

 private:
  Ref<GameObject> butterFLy_;
};

}  // namespace game
