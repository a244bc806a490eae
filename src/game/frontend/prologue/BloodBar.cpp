/*
 * Draws a health bar that is mirrored for the hero, and changes it by blows or by dragging.
 * Lengths are measured from the time box, and mirrored turns them into positions for either side.
 * The health changes at once, while the fill may still be moving towards it.
 */
#include "game/frontend/prologue/BloodBar.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kBarHeight = 35;
constexpr float kFillHeight = 19;
constexpr Size kGrip{70, 70};

}  // namespace

BloodBar* BloodBar::add(Node* timeBox, Side side) {
  auto* bar = make<BloodBar>(side);
  const bool isLeft = side == Side::Hero;
  bar->setAnchor({isLeft ? 1 : 0, 0});
  bar->setPosition({isLeft ? 4 : timeBox->width() - 4, 11});
  timeBox->addChild(bar, -1);
  return bar;
}

bool BloodBar::init() {
  setPicture("BloodBar_body.png");
  setCapInsets({4, 11, 20, 14});
  inner_ = MyLayerColor::create(kWhite, {});
  addChild(inner_, 1);
  border_ = Sprite::create(side_ == Side::Hero ? "BloodBar_left.png" : "BloodBar_right.png");
  addChild(border_, 2);
  setLength(kStubLength);
  return true;
}

void BloodBar::setLength(float length) {
  // Must come first, since mirrored reads the width.
  setSize({length, kBarHeight});
  setFill(length);
  border_->setPosition({mirrored(length - 8 + border_->width() / 2), kBarHeight / 2});
}

void BloodBar::setFill(float length) {
  inner_->setSize({length, kFillHeight});
  // Takes the left end of the fill: on a hero's bar 100 wide, a length of 40 spans x 60 to 100, so
  // it starts at 60.
  inner_->setPosition({std::min(mirrored(0), mirrored(length)), 8});
}

void BloodBar::refreshBloodBar(int health) {
  health_ = health;
  // The fill stops at 0 though the health may go below: 92 on a bar 200 wide gives 184, and -4
  // gives 0.
  const float target = width() * static_cast<float>(std::max(health, 0)) / kFullHealth;
  inner_->run(tween(0.5f, inner_->width(), target, [this](float length) { setFill(length); }));
}

void BloodBar::listenForDrags(const std::function<bool()>& allowed, std::function<void()> emptied) {
  const auto grab = [this, allowed](const Touch& touch) {
    return allowed() && Rect::around(pointAt(inner_->width()), kGrip).contains(touch.location);
  };
  const auto pull = [this, allowed, emptied = std::move(emptied)](const Touch& touch) {
    // Asked again at every move, as the fight may end during a drag.
    if (allowed()) dragTo(touch.location, emptied);
  };
  listenForTouches({.swallows = side_ == Side::Monster, .began = grab, .moved = pull});
}

void BloodBar::dragTo(Vec2 finger, const std::function<void()>& emptied) {
  const float length = std::max(mirrored(toLocal(finger).x), 0.f);
  if (length > width()) return;
  inner_->stopAllActions();  // Or a blow that is still draining it would fill it again.
  setFill(length);
  health_ = static_cast<int>(length * kFullHealth / width());
  if (length == 0) emptied();
}

}  // namespace game
