#pragma once

#include "game/objects/Creature.h"
#include "game/stages/chapter3/WarriorDelegate.h"
#include "game/widgets/MyLayerColor.h"

namespace game {

/// A unit of the castle battle. It walks along its lane until its target is in range. It knows nothing of
/// sides: the stage gives it a target, and turns its reports into damage.
class Warrior : public Creature {
 public:
  static constexpr float AB_SPEED_DEFAULT = 2.5f;

  /// What sets one kind apart.
  struct Traits {
    /// It starts with half as much again.
    int health = 18;
    int attackPoint = 1;
    /// The gap in pixels at which it stops; a negative one takes it into its target.
    int range = 0;
    float barWidth = 28;
    bool isFaceToRight = true;
  };

  bool init() override;
  void update(float dt) override;

  /// It must have its bar before it is hurt.
  void initHealthBar();
  void refreshHealthBar();
  /// A weightless sensor: units pass through each other.
  void createBox2dObject(PhysicsWorld* newWorld);
  /// Sets a sword swinging. Shooters need no telling.
  virtual void beginAttack() {}
  void begingAttacked(int points);

  virtual void walk();
  virtual void stop();
  /// It has nobody left to fight.
  virtual void end();
  /// Kills it, even in god mode. Its body is the delegate's to destroy.
  virtual void dead();

  int getMaxHealth() const { return maxHealth_; }
  int getCurHealth() const { return curHealth_; }
  int getAttackPoint() const { return traits_.attackPoint; }
  bool getIsFaceToRight() const { return traits_.isFaceToRight; }
  MyLayerColor* getFrameBar() const { return frameBar_; }
  void setIsGodMode(bool isGodMode) { isGodMode_ = isGodMode; }
  void setTarget(Warrior* target) { target_ = target; }
  /// The delegate must outlive the unit's time on the stage.
  void setDelegate(WarriorDelegate* delegate) { delegate_ = delegate; }

 protected:
  Warrior(std::string_view picture, const Traits& traits);

  bool isInRange() const { return inRange_; }
  void strike();
  void fire();
  /// Starts or stops the unit's one endless action; one that is running already is left alone.
  void setLooping(const Action& loop, bool looping);

 private:
  float gapToTarget() const;

  std::string_view picture_;
  Traits traits_;
  int maxHealth_;
  int curHealth_;
  bool isGodMode_ = false;
  bool inRange_ = false;
  bool looping_ = false;
  Ref<MyLayerColor> frameBar_;
  Ref<MyLayerColor> innerBar_;
  WarriorDelegate* delegate_ = nullptr;
  Weak<Warrior> target_;
};

}  // namespace game
