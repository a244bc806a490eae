/*
 * Moves a container behind a clipped window by finger, by wheel or by a glide. Drags and wheel
 * turns go through `scrollBy`, which keeps to one axis and to the content's edges; `update`
 * measures the speed of a drag and lets the container coast after release. `setOffset` stops both
 * glide and coasting, so each new movement calls it first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.2f;
/// The share of its speed that a flung container keeps from frame to frame.
constexpr float kCoasting = 0.93f;
/// In points a frame.
constexpr float kRestingSpeed = 0.1f;
/// How far a notch of the wheel drags the container, in points of the world.
constexpr float kNotch = 50;

}  // namespace

ScrollView::ScrollView(Size view, Size content, Axis axis) : container_(Node::create()), axis_(axis) {
  Node::setSize(view);
  container_->setSize(content);
  Node::addChild(container_);
  setUpdating(true);
  listenForTouches({.began = [this](const Touch& touch) { return grab(touch); },
                    .moved =
                        [this](const Touch& touch) {
                          const Vec2 distance = toLocal(touch.location) - toLocal(touch.previous);
                          // Several moves may arrive in one frame; `update` takes their sum.
                          draggedThisFrame_ += distance;
                          scrollBy(distance);
                        },
                    .ended = [this](const Touch&) { finger_.reset(); },
                    .scrolled = [this](const Scroll& scroll) { return turn(scroll); }});
}

void ScrollView::setOffset(Vec2 offset) {
  container_->stopAllActions();
  container_->setPosition(offset);
  velocity_ = {};
}

void ScrollView::glideTo(Vec2 offset) {
  // Setting the present offset stops an earlier glide, which would otherwise pull against the new
  // one.
  setOffset(this->offset());
  container_->run(easeSineOut(moveTo(kGlideSeconds, offset)));
}

bool ScrollView::isInWindow(Vec2 world) const {
  return Rect::at({}, size()).contains(toLocal(world));
}

void ScrollView::update(float /*dt*/) {
  const Vec2 dragged = std::exchange(draggedThisFrame_, {});
  if (finger_) {
    // Averaging lets the speed die down under a resting finger: 8, 4, 2. A finger that pauses
    // before letting go hardly flings.
    velocity_ = (velocity_ + dragged) / 2;
  } else if (velocity_.length() > kRestingSpeed) {
    velocity_ = velocity_ * kCoasting;
    scrollBy(velocity_);
  }
}

void ScrollView::drawTree(Renderer& renderer, const Transform& toWorld) {
  renderer.pushClip(toWorld.enclose(Rect::at({}, size())));
  Node::drawTree(renderer, toWorld);
  renderer.popClip();
}

bool ScrollView::grab(const Touch& touch) {
  // While the first finger is down, a second cannot take over the drag.
  if (finger_ && director().input().isDown(*finger_)) return false;
  if (!followsFinger_ || !isShown() || !isInWindow(touch.location)) return false;
  finger_ = touch.finger;
  // Catches a container that is still gliding or coasting.
  setOffset(offset());
  return true;
}

bool ScrollView::turn(const Scroll& scroll) {
  if (!followsFinger_ || !isShown() || !isInWindow(scroll.location)) return false;
  setOffset(offset());
  // The difference of two converted points turns a distance in the world into one in the view's
  // own scale.
  scrollBy(toLocal(scroll.location - scroll.notches * kNotch) - toLocal(scroll.location));
  return true;
}

void ScrollView::scrollBy(Vec2 distance) {
  const auto within = [](float offset, float overhang) {
    // Content of 500 in a window of 200 may move from -300 to 0. Content smaller than the window
    // is held at 0; without the `max` the lower bound would lie above the upper, which
    // `std::clamp` does not allow.
    return std::clamp(offset, -std::max(overhang, 0.f), 0.f);
  };
  if (axis_ == Axis::Horizontal) {
    container_->setX(within(offset().x + distance.x, container_->width() - width()));
  } else {
    container_->setY(within(offset().y + distance.y, container_->height() - height()));
  }
}

}  // namespace engine
