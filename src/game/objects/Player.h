#pragma once

#include <string>

#include "game/objects/Creature.h"
#include "game/overlays/DPadDelegate.h"

namespace game {

/// Whether the hero takes his time over dying.
enum class Cry : bool { No, Yes };

/// The hero. His pictures face right. Walking, idling, jumping and dying all stop his actions, so a script
/// that runs on him must freeze him first.
class Player : public Creature {
 public:
  static constexpr Size kBodySize{20, 48};

  static Player* create() { return make<Player>(); }
  bool init() override;

  /// Takes the picture from the hero's atlas.
  bool setPicture(std::string_view name) override;
  BodyType getInitBodyType() const override { return BodyType::Dynamic; }
  void createPlayerBox2dObjectWithPolyShape(PhysicsWorld* newWorld, Size size = kBodySize);

  /// Acts on the inputs; the stage calls it once a frame, after the world's step.
  virtual void updateManually(float dt);
  void jump() override;
  void moveLeft() { walk(false); }
  void moveRight() { walk(true); }
  virtual void idle(bool force);
  void dead(Cry cry);
  /// A foot has touched something.
  void landIfFalling();
  /// Plays the crying death without dying.
  void runDeadWithFallAction(float frameDelay);

  const Action& getIdleAction() const { return idleAction_; }
  const Action& getWalkAction() const { return walkAction_; }
  const Action& getJumpAction() const { return jumpAction_; }
  const Action& getDeadWithFallAction() const { return deadWithFallAction_; }
  const Action& getStartupAttackAction() const { return startupAttackAction_; }
  float getJumpVelocity() const { return jumpVelocity_; }
  void setJumpVelocity(float velocity) { jumpVelocity_ = velocity; }

  eDirection directionInput = eDirection::None;
  bool jumpInput = false;
  bool flyInput = false;
  bool fireInput = false;

  /// He ignores his inputs, and cannot fire.
  bool isFrozen = false;
  bool isIdle = false;
  bool isFacingRight = true;
  /// He walks backwards.
  bool isMirrored = false;
  /// Cleared by a jump until he falls, so that the ground that he is leaving does not catch him.
  bool canLand = true;
  /// For the stage's own use.
  bool stageMark = false;
  float walkSpeed = 7;
  /// Added to his speed whether he walks or stands.
  float extraSpeedX = 0;
  float cryFrameDelay = 0.75f;
  /// Jumps in mid-air, given back at every landing.
  int extraJumps = 0;
  int extraJumpsLeft = 0;
  std::string idleFrameName = "Player_idle.png";
  /// Called after every jump or flap, while what he left is still under his feet.
  std::function<void()> onJump;

 protected:
  virtual void initActions();

 private:
  bool spendJump();
  void walk(bool right);
  void face(bool right);
  void runOnly(const Action& action);

  Action idleAction_;
  Action walkAction_;
  Action jumpAction_;
  Action deadAction_;
  Action deadWithFallAction_;
  Action startupAttackAction_;
  float jumpVelocity_ = 26;
};

}  // namespace game
