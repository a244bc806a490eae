/*
 * Turns the touch phases of the engine's button into a guarded click with a sound, and fits the
 * button's width to its title. `init` installs a handler that passes each phase to the virtual
 * `touchButton`, which is where subclasses hook in. The fitting rests on `minWidth_`, which
 * `setSize` records and `adjustWidthIfNeeded` only reads.
 */
#include "game/widgets/MyButton.h"

#include <algorithm>

#include "game/services/AudioManager.h"

namespace game {
namespace {

constexpr Color kPressedTint{150, 150, 150};
constexpr int kGrayOpacity = 100;

}  // namespace

MyButton::MyButton(std::string_view file) {
  loadAllTextures(file);
  title()->setColor(kBlack);
  minWidth_ = width();
}

bool MyButton::init() {
  setTouchHandler([this](Button*, TouchPhase phase) { touchButton(phase); });
  setClickSound(DEFAULT_CLICK_SOUND);
  return true;
}

void MyButton::loadAllTextures(std::string_view file, bool darkenPressed) {
  setPictures(file, file, file);
  if (darkenPressed) darkenPressedPicture();
}

void MyButton::darkenPressedPicture() {
  getClickedRenderer()->setColor(kPressedTint);
}

void MyButton::setClickedFunc(std::function<void()> function) {
  // An empty function must leave `clicked_` empty. Wrapped in the lambda it would count as set,
  // and calling it would throw.
  clicked_ = nullptr;
  if (function) clicked_ = [function = std::move(function)](MyButton*) { function(); };
}

void MyButton::setClickSound(std::string_view file) {
  AudioManager::getSharedInstance()->preloadEffect(file);
  clickSound_ = file;
}

void MyButton::playClickSound() const {
  playEffect(clickSound_);
}

void MyButton::touchButton(TouchPhase phase) {
  if (phase != TouchPhase::Ended || !clicked_ || !checkIfSelfVisible()) return;
  playClickSound();
  // The call runs on a copy, so a callback that assigns a new `clicked_` does not destroy the
  // function that is still running.
  const ClickedFunc clicked = clicked_;
  clicked(this);
}

void MyButton::mySetTitleText(std::string_view text) {
  setStretches(true);
  setTitle(text);
  adjustWidthIfNeeded();
}

void MyButton::adjustWidthIfNeeded() {
  const float needed = title()->box().width + 2 * minPadX_;
  // With a width of 150 and a minimum of 100, a title needing 160 widens the button to 160, one
  // needing 120 shrinks it to 120, and one needing 80 stops at 100.
  const float fitted = needed >= width() ? needed : std::max(needed, minWidth_);
  // The base version is called so that the fitted width does not become the new minimum. Otherwise
  // a button widened by a long title could not shrink again for a short one.
  Button::setSize({fitted, height()});
}

void MyButton::setSize(Size size) {
  Button::setSize(size);
  minWidth_ = size.width;
}

void MyButton::myGray() {
  setTouchEnabled(false);
  setOpacity(kGrayOpacity);
  setNeedSyncChildOpacity(true);
}

// Syncing stays switched on after `myGray`, so the next `update` brings the children back to 255
// too.
void MyButton::myUnGray() {
  setTouchEnabled(true);
  setOpacity(255);
}

void MyButton::setInvisableAndUntouchable(bool hidden) {
  setVisible(!hidden);
  setTouchEnabled(!hidden);
}

void MyButton::setNeedSyncChildOpacity(bool syncs) {
  syncsChildOpacity_ = syncs;
  if (syncs) safeScheduleUpdate();
}

// The three pictures follow the button's opacity by themselves.
void MyButton::update(float /*dt*/) {
  if (!syncsChildOpacity_) return;
  for (Node* child : children()) child->setOpacity(opacity());
  title()->setOpacity(opacity());
}

}  // namespace game
