/*
 * Turns touches and keys into direction and function reports for the delegate, and keeps the
 * buttons' looks in step. The half of the screen under a touch picks the direction or the function
 * path. Keys take the same paths by pretending to touch the centre of their button, so moved
 * buttons keep working. Nothing is reported through these paths while the pad is disabled or has
 * no delegate.
 */
#include "game/overlays/DPadLayer.h"

#include "game/util/CooUtil.h"

namespace game {
namespace {

constexpr Vec2 kMargin{8, 3};
constexpr float kGap = 10;

bool steers(Vec2 point) {
  return point.x < visibleSize().width / 2;
}

// The tag is the only record of what a button does, so it must hold a valid function type.
eFuncType functionOf(const MyButton* button) {
  return static_cast<eFuncType>(button->tag());
}

}  // namespace

bool DPadLayer::init() {
  btnDir1_ = addButton("Thumb_dpad_left.png");
  btnDir2_ = addButton("Thumb_dpad_right.png");
  btnFunc1_ = addButton("Thumb_dpad_jump.png");
  btnFunc1_->setTag(static_cast<int>(eFuncType::Jump));
  restoreDir1Position();
  restoreDir2Position();
  restoreFunc1Position();
  initTouchListener();
  listenForKeys(
      {.pressed = [this](Key key) { keyPressed(key); }, .released = [this](Key key) { keyReleased(key); }});
  return true;
}

// The buttons only show the state: the pad itself listens, so that a finger can slide between them.
MyButton* DPadLayer::addButton(std::string_view picture) {
  auto* button = picture.empty() ? MyButton::create() : MyButton::create(picture);
  button->setTouchEnabled(false);
  addChild(button, 1);
  return button;
}

void DPadLayer::addBtnFunc2(eFuncType type) {
  if (btnFunc2_) btnFunc2_->removeFromParent();
  // Any type but Fire starts with no picture.
  btnFunc2_ = addButton(type == eFuncType::Fire ? "Thumb_dpad_fire.png" : "");
  // The place depends on the button's own width, so it can be worked out only once the button
  // exists.
  btnFunc2_->setPosition(placeBesideFunc1(btnFunc2_));
  btnFunc2_->setTag(static_cast<int>(type));
}

void DPadLayer::removeBtnFunc2() {
  if (btnFunc2_) btnFunc2_->removeFromParent();
  btnFunc2_ = nullptr;
}

void DPadLayer::changeFunc1(eFuncType type, std::string_view picture) {
  btnFunc1_->setTag(static_cast<int>(type));
  // This mark is never taken back here, so giving the button its old function again does not
  // restore sliding in.
  btnFunc1_->IgnoreSlideIn = true;
  btnFunc1_->loadAllTextures(picture);
}

eFuncType DPadLayer::getFunc1Type() const {
  return functionOf(btnFunc1_);
}

Vec2 DPadLayer::placeBesideFunc1(const Node* button) const {
  return {btnFunc1_->getMinX() - kGap - button->width() / 2, btnFunc1_->y()};
}

void DPadLayer::restoreFunc1Position() {
  btnFunc1_->setRightBottomPostion({visibleSize().width - kMargin.x, kMargin.y});
}

void DPadLayer::restoreDir1Position() {
  btnDir1_->setLeftBottomPostion(kMargin);
}

void DPadLayer::restoreDir2Position() {
  // The offset uses the left arrow's width and not its position, so the result is the same
  // wherever that arrow has been moved.
  btnDir2_->setLeftBottomPostion(kMargin + Vec2{btnDir1_->width() + kGap, 0});
}

void DPadLayer::exchangeDir() {
  const Vec2 first = btnDir1_->position();
  btnDir1_->setPosition(btnDir2_->position());
  btnDir2_->setPosition(first);
  // The finger has not moved, but another arrow may now lie under it, so its last point is judged
  // again.
  if (steeringPoint_) updateDirection(*steeringPoint_, Press::Moving);
}

void DPadLayer::setEnable(bool enabled, bool resetLook) {
  enabled_ = enabled;
  if (enabled) return;
  // The delegate is told directly, because the release methods do nothing once the pad is
  // disabled.
  if (delegate) {
    delegate->directTouchStateUpdate(eDirection::None);
    delegate->funcTouchStateUpdate(getFunc1Type(), eFuncState::Released);
  }
  if (!resetLook) return;
  for (MyButton* button : {btnDir1_, btnDir2_, btnFunc1_}) button->forceToNormal();
}

void DPadLayer::initTouchListener() {
  // The listener is kept because each new touch decides whether it is swallowed.
  listner_ = &listenForTouches({
      .began =
          [this](const Touch& touch) {
            if (!enabled_) return false;
            touchAt(touch.location, Press::Beginning);
            return true;
          },
      .moved = [this](const Touch& touch) { touchAt(touch.location, Press::Moving); },
      .ended = [this](const Touch& touch) { steers(touch.start) ? releaseDirection() : releaseFunctions(); },
  });
}

void DPadLayer::touchAt(Vec2 point, Press press) {
  if (steers(point)) {
    steeringPoint_ = point;
    updateDirection(point, press);
  } else {
    updateFunction(point, press);
  }
}

// A finger that slides off the arrows keeps its direction until it is lifted.
void DPadLayer::updateDirection(Vec2 point, Press press) {
  if (!isLive()) return;
  const bool left = CooUtil::isNodeContainsPoint(btnDir1_, point);
  const bool onArrow = left || CooUtil::isNodeContainsPoint(btnDir2_, point);
  // Only the start of a touch settles this: one that begins beside the arrows is let through to
  // what lies below, even if it slides onto an arrow later.
  if (press == Press::Beginning) listner_->swallows = onArrow;
  if (!onArrow) return;
  (left ? btnDir1_ : btnDir2_)->forceToClicked();
  (left ? btnDir2_ : btnDir1_)->forceToNormal();
  delegate->directTouchStateUpdate(left ? eDirection::Left : eDirection::Right);
}

void DPadLayer::updateFunction(Vec2 point, Press press) {
  if (!isLive()) return;
  MyButton* button = functionButtonAt(point);
  if (press == Press::Beginning) listner_->swallows = button != nullptr;
  // Sliding onto a button presses it too, unless it is marked to ignore that. Each further move on
  // the button reports the press again.
  if (!button || (press == Press::Moving && button->IgnoreSlideIn)) return;
  button->forceToClicked();
  delegate->funcTouchStateUpdate(functionOf(button), eFuncState::Pressed);
}

MyButton* DPadLayer::functionButtonAt(Vec2 point) const {
  // The first button wins where the two overlap, and a missing second one is skipped.
  for (MyButton* button : {btnFunc1_, btnFunc2_}) {
    if (button && button->isEnabled() && CooUtil::isNodeContainsPoint(button, point)) return button;
  }
  return nullptr;
}

void DPadLayer::releaseDirection() {
  if (!isLive()) return;
  steeringPoint_.reset();
  btnDir1_->forceToNormal();
  btnDir2_->forceToNormal();
  delegate->directTouchStateUpdate(eDirection::None);
}

void DPadLayer::releaseFunctions() {
  if (!isLive()) return;
  // Both function buttons are released together, whichever of them was pressed.
  for (MyButton* button : {btnFunc1_, btnFunc2_}) {
    if (!button) continue;
    button->forceToNormal();
    delegate->funcTouchStateUpdate(functionOf(button), eFuncState::Released);
  }
}

void DPadLayer::keyPressed(Key key) {
  if (key == Key::Left) {
    leftKeyHeld_ = true;
    // The key belongs to the button, not to the side: after the arrows swap places, it still
    // steers left.
    updateDirection(btnDir1_->worldPosition(), Press::Beginning);
  } else if (key == Key::Right) {
    rightKeyHeld_ = true;
    updateDirection(btnDir2_->worldPosition(), Press::Beginning);
  } else if (MyButton* button = functionButtonFor(key)) {
    updateFunction(button->worldPosition(), Press::Beginning);
  }
}

void DPadLayer::keyReleased(Key key) {
  if (key == Key::Left) {
    leftKeyHeld_ = false;
    arrowKeyReleased(btnDir2_, rightKeyHeld_);
  } else if (key == Key::Right) {
    rightKeyHeld_ = false;
    arrowKeyReleased(btnDir1_, leftKeyHeld_);
  } else if (functionButtonFor(key)) {
    releaseFunctions();
  }
}

MyButton* DPadLayer::functionButtonFor(Key key) const {
  if (key == Key::Space) return btnFunc1_;
  // Without a second button this is null, and Shift does nothing.
  return key == Key::Shift ? btnFunc2_.get() : nullptr;
}

void DPadLayer::arrowKeyReleased(MyButton* otherArrow, bool otherKeyHeld) {
  // Holding Left and then pressing Right leaves the right arrow lit, so letting go of Left changes
  // nothing. Letting go of Right instead finds the left arrow unlit but its key held, and steers
  // left again.
  if (otherArrow->look() == Button::Look::Pressed) return;
  if (otherKeyHeld) {
    updateDirection(otherArrow->worldPosition(), Press::Moving);
  } else {
    releaseDirection();
  }
}

}  // namespace game
