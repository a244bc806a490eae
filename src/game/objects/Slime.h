#pragma once

#include <string>

#include "game/objects/Creature.h"

namespace game {

/// The small enemy and bystander. Its pictures face left, and it moves only when a stage makes it.
class Slime : public Creature {
 public:
  static Slime* create() { return make<Slime>(); }
  bool init() override;

  /// A dynamic body without friction that the hero passes through. By default it is 2 px lower than the
  /// picture.
  void createBox2dObjectWithPolyShape(PhysicsWorld* newWorld, Size size = kBoundingBox);

  void idle() { run(idleAction_); }
  void jump() override;
  /// After `delay`, and as soon as it stands on something, it turns to `target` and hops. Only the first call
  /// counts.
  void laugh(Vec2 target, float delay = 0);
  /// The same, without turning round.
  void laugh(float delay = 0);
  void update(float dt) override;

  const Action& getIdleAction() const { return idleAction_; }
  const Action& getWalkAction() const { return walkAction_; }
  const Action& getJumpAction() const { return jumpAction_; }

  Vec2 laughTarget;
  bool waitingToLaugh = false;
  bool hasLaughed = false;
  std::string laughFrameName = "Slime_laugh.png";

 private:
  void laughOnceStanding();

  Action idleAction_;
  Action walkAction_;
  Action jumpAction_;
};

/// How every winner in this game gloats: five hops on the spot.
Action victoryHops();

}  // namespace game
