/*
 * Turns touches into presses and shows one of three pictures to match. A press lives in `finger_`
 * from the touch that begins it until `finishPress`, through which both a release and a
 * cancellation go; moves and releases of other fingers are ignored. Size runs along a separate
 * path: changes of picture, stretching or wanted size all end in `fit`, which resizes the node and
 * centres the pictures.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr int kPictureZ = -2;
constexpr int kTitleZ = -1;
constexpr float kTitleSize = 14;
constexpr float kPressedZoom = 1.1f;

}  // namespace

Button::Button() : title_(Label::create("", kTitleSize)) {
  setAnchor({0.5f, 0.5f});
  for (Ref<NineSlice>& picture : pictures_) {
    picture = make<NineSlice>();
    picture->setFollowsParentLook(true);
    addProtectedChild(picture, kPictureZ);
  }
  title_->setAlignment(HAlign::Center, VAlign::Center);
  addProtectedChild(title_, kTitleZ);
  showLook(Look::Normal);
  listener_ = &listenForTouches({.swallows = true,
                                 .began = [this](const Touch& touch) { return touchBegan(touch); },
                                 .moved = [this](const Touch& touch) { touchMoved(touch); },
                                 .ended = [this](const Touch& touch) { touchEnded(touch); },
                                 .cancelled = [this](const Touch&) { cancelPress(); }});
}

void Button::setPicture(Look look, std::string_view file) {
  picture(look)->setPicture(file);
  fit();
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  setPicture(Look::Normal, normal);
  setPicture(Look::Pressed, pressed);
  setPicture(Look::Disabled, disabled);
}

void Button::showLook(Look look) {
  look_ = look;
  for (NineSlice* candidate : pictures_) candidate->setVisible(candidate == picture(look));
}

void Button::setStretches(bool stretches) {
  stretches_ = stretches;
  fit();
}

void Button::setCapInsets(Rect capInsets) {
  for (NineSlice* picture : pictures_) picture->setCapInsets(capInsets);
  setStretches(true);
}

void Button::setSize(Size size) {
  // Remembered even while the button does not stretch, and applied once stretching is turned on.
  wantedSize_ = size;
  fit();
  title_->setPosition(this->size().middle());
}

void Button::fit() {
  const Size fitted = stretches_ && wantedSize_ ? *wantedSize_ : picture(Look::Normal)->pictureSize();
  // Compared before the node takes its new size. A title that was moved by hand keeps its place
  // when the size stays the same.
  if (fitted != size()) title_->setPosition(fitted.middle());
  Node::setSize(fitted);
  for (NineSlice* picture : pictures_) {
    // Without stretching, each picture keeps its own size about the shared middle, even if it is
    // larger than the normal one.
    picture->setSize(stretches_ ? fitted : picture->pictureSize());
    picture->setPosition(fitted.middle());
  }
}

void Button::cancelPress() {
  if (finger_) finishPress(TouchPhase::Cancelled);
}

bool Button::touchBegan(const Touch& touch) {
  if (!enabled_ || !touchEnabled_ || !isShown() || !isUnder(touch.location)) return false;
  // A remembered finger that is no longer down does not block the button: the new touch takes
  // over.
  if (finger_ && director().input().isDown(*finger_)) return true;  // Swallowed, and otherwise ignored.
  finger_ = touch.finger;
  highlight(true);
  notify(TouchPhase::Began);
  return true;
}

void Button::touchMoved(const Touch& touch) {
  // With no press under way `finger_` is empty and equals no finger, which is how the rest of a
  // cancelled touch is ignored.
  if (finger_ != touch.finger) return;
  highlight(isUnder(touch.location));
  notify(TouchPhase::Moved);
}

void Button::touchEnded(const Touch& touch) {
  if (finger_ != touch.finger) return;
  // Asked again, because the button may have been disabled during the press.
  const bool clicks = enabled_ && touchEnabled_ && isUnder(touch.location);
  finishPress(clicks ? TouchPhase::Ended : TouchPhase::Cancelled);
}

// A point outside the window of any enclosing scroll view misses, even if the button reaches
// there. The larger of button and touch size counts in each direction: 30 by 20 with a touch size
// of 44 by 44 reaches 7 further at the sides and 12 above and below.
bool Button::isUnder(Vec2 world) const {
  for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
    const auto* view = dynamic_cast<const ScrollView*>(ancestor);
    if (view && !view->isInWindow(world)) return false;
  }
  const Size area{std::max(width(), touchSize_.width), std::max(height(), touchSize_.height)};
  return Rect::around(size().middle(), area).contains(toLocal(world));
}

// The press is over and the normal look is back before the handler runs, so a look that the
// handler chooses stays, and a `cancelPress` from within it does nothing.
void Button::finishPress(TouchPhase phase) {
  finger_.reset();
  highlight(false);
  notify(phase);
}

void Button::highlight(bool pressed) {
  showLook(pressed ? Look::Pressed : Look::Normal);
  picture(Look::Pressed)->setScale(pressed && zooms_ ? kPressedZoom : 1);
}

void Button::notify(TouchPhase phase) {
  // A copy, because the handler may replace itself.
  if (const TouchHandler handler = handler_) handler(this, phase);
}

}  // namespace engine
