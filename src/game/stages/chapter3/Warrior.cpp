/*
 * Moves a unit towards its target, halts it within range and keeps its health, while the delegate
 * decides what a blow, a shot or a death means for the battle. The owner must call initHealthBar
 * and createBox2dObject before the unit fights, because taking damage redraws the bar.
 */
#include "game/stages/chapter3/Warrior.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kBarHeight = 6;
constexpr float kBarBorder = 2;

}  // namespace

// A trait of 100 gives 150 points. curHealth_ copies maxHealth_, so maxHealth_ has to be declared
// before it in the class.
Warrior::Warrior(std::string_view picture, const Traits& traits)
    : picture_(picture), traits_(traits), maxHealth_(traits.health * 3 / 2), curHealth_(maxHealth_) {}

bool Warrior::init() {
  setType(ObjectType::Warrior);
  safeScheduleUpdate();
  return setPicture(picture_);
}

void Warrior::initHealthBar() {
  frameBar_ = MyLayerColor::create(kBlack, {traits_.barWidth, kBarHeight});
  frameBar_->setPosition({(width() - traits_.barWidth) / 2, height() + 6});
  addChild(frameBar_, 1);
  // Its size is zero, since nothing has been lost yet.
  innerBar_ = MyLayerColor::create(kWhite, {});
  frameBar_->addChild(innerBar_, 1);
}

/// The white strip covers what has been lost, from the right.
void Warrior::refreshHealthBar() {
  // A bar 44 wide has 40 inside its borders. At 30 of 150 points, 8 stay black and the white strip
  // is 32 wide, starting at x = 10.
  const float full = traits_.barWidth - 2 * kBarBorder;
  const float healthy = full * static_cast<float>(curHealth_) / static_cast<float>(maxHealth_);
  innerBar_->setSize({full - healthy, kBarHeight - 2 * kBarBorder});
  innerBar_->setPosition({kBarBorder + healthy, kBarBorder});
}

void Warrior::createBox2dObject(PhysicsWorld* newWorld) {
  createBox2dObjectWithPolyShape(newWorld, size());
  setFriction(0);
  setBodyType(BodyType::Dynamic);
  setGravityScale(0);
  // A sensor reports contacts but does not push, so units can pass through each other.
  setSensor(true);
}

void Warrior::update(float dt) {
  Creature::update(dt);
  inRange_ = target_ && gapToTarget() < static_cast<float>(traits_.range);
  if (target_) {
    inRange_ ? stop() : walk();
  } else {
    stop();
    end();
  }
}

// Measured edge to edge, and negative when the two overlap, which still counts as in range.
float Warrior::gapToTarget() const {
  return traits_.isFaceToRight ? target_->getMinX() - getMaxX() : getMinX() - target_->getMaxX();
}

void Warrior::walk() {
  setSpeed({traits_.isFaceToRight ? AB_SPEED_DEFAULT : -AB_SPEED_DEFAULT, 0});
}

void Warrior::stop() {
  setSpeed({});
}

void Warrior::end() {
  stopAllActions();
  looping_ = false;
  setSpeed({});
}

void Warrior::setLooping(const Action& loop, bool looping) {
  // Acts only on a change, so repeated calls do not stack up copies of the loop.
  if (std::exchange(looping_, looping) == looping) return;
  looping ? run(loop) : Node::stop(loop);
}

void Warrior::strike() {
  if (inRange_ && delegate_ && target_ && !isDead) delegate_->wrAttackedAnother(this, target_);
}

void Warrior::fire() {
  if (delegate_) delegate_->wrFireEvent(this);
}

void Warrior::begingAttacked(int points) {
  if (curHealth_ > 0 && !isGodMode_) {
    curHealth_ = std::max(0, curHealth_ - points);
    curHealth_ > 0 ? refreshHealthBar() : dead();
  }
  // Reported even when no health was taken, and after wrDeadEvent if the blow was deadly.
  if (delegate_) delegate_->wrHealthyChanged(this);
}

// May be called directly, past health and god mode, as the beast does.
void Warrior::dead() {
  isDead = true;
  frameBar_->setVisible(false);
  curHealth_ = 0;
  refreshHealthBar();
  if (delegate_) delegate_->wrDeadEvent(this);
  run(fadeOut(0.5f));
}

}  // namespace game
