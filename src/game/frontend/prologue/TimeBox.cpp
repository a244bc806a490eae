/*
 * Animates the duel's clock face and the pieces around it: the two health bars, an IQ counter that
 * swaps places with the time, and a restart button on a chain. Movements are either action
 * sequences or scheduled methods that unschedule themselves on reaching their goal. The chain is
 * added to the box's parent, so the box must be in the scene before the button is shown, and
 * showing must come before hiding.
 */
#include "game/frontend/prologue/TimeBox.h"

#include <algorithm>

#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"

namespace game {
namespace {

MyButton* makeRestartButton(std::string_view title) {
  auto* button = MyButton::create("Button2.png");
  button->setCapInsets({18, 13, 56, 8});
  button->setSize({95, 38});
  button->title()->setFontSize(20);
  button->setMinPadX(15);
  button->mySetTitleText(title);
  return button;
}

}  // namespace

bool TimeBox::init() {
  setPicture("TimeBox.png");
  timeLbl_ = addLabel(this, "", kNumeralFont, 40, size().middle() - Vec2{0, 4});
  leftBloodBar_ = BloodBar::add(this, Side::Hero);
  rightBloodBar_ = BloodBar::add(this, Side::Monster);
  addIQPanel();
  return true;
}

void TimeBox::dropIn(Action then) {
  playEffect("Audio_show_bar.mp3");
  const Size screen = visibleSize();
  // At rest the box's top edge is 22 below the top of the screen. It starts just above the screen
  // and overshoots by 20 before settling.
  const Vec2 rest{screen.width / 2, screen.height - 22 - height() / 2};
  setPosition({rest.x, screen.height + height() / 2});
  run(sequence(moveTo(0.7f, rest - Vec2{0, 20}), moveTo(0.15f, rest), std::move(then)));
}

// The bars.

void TimeBox::stretchBloodBar(std::function<void()> stretched) {
  stretched_ = std::move(stretched);
  schedule<&TimeBox::stretchBloodBarInSchedule>(0.018f);
}

void TimeBox::stretchBloodBarInSchedule(float dt) {
  const float full = getBloodBarMaxLength();
  // The step is a share of the whole stretch, so growing from the stub takes about one second at
  // any screen width. The clamp makes the last step land on `full` exactly, which is what ends the
  // schedule.
  const float length = std::min(rightBloodBar_->width() + (full - BloodBar::kStubLength) * dt, full);
  leftBloodBar_->setLength(length);
  rightBloodBar_->setLength(length);
  if (length < full) return;
  unschedule<&TimeBox::stretchBloodBarInSchedule>();
  // Called without a check, so `stretchBloodBar` must be given a callable function; an empty one
  // would throw here.
  stretched_();
}

void TimeBox::heroBloodBarShake() {
  // The height comes from the other bar, because a shake cut short leaves this one off its level,
  // and repeated hits would make it drift.
  const Vec2 level{leftBloodBar_->x(), rightBloodBar_->y()};
  leftBloodBar_->stopAllActions();
  leftBloodBar_->run(sequence(moveTo(0.12f, level + Vec2{0, 3}), moveTo(0.12f, level - Vec2{0, 3})));
}

// The face.

void TimeBox::showTime(int ticksLeft) {
  timeLbl_->setText(std::to_string(ticksLeft));
}

void TimeBox::addIQPanel() {
  iqPanel_ = Node::create();
  iqPanel_->setVisible(false);
  addChild(iqPanel_, 1);
  auto* separator = Sprite::create("TimeBox_sep.png");
  separator->setPosition(size().middle());
  iqPanel_->addChild(separator);
  addLabel(iqPanel_, localized("PROLOGUE_IQ"), "Arial Bold", 16, {width() / 2, 52});
  iqValue_ = addLabel(iqPanel_, std::to_string(displayedIQ_), kNumeralFont, 28, {width() / 2, 23});
}

void TimeBox::showIQ(int iq) {
  timeLbl_->setVisible(false);
  iqPanel_->setVisible(true);
  targetIQ_ = iq;
  schedule<&TimeBox::updateIQ>(0.12f);
}

void TimeBox::updateIQ() {
  iqValue_->setText(std::to_string(displayedIQ_));
  // The test is for equality and the step is 10, so the target must lie below the shown value by a
  // multiple of 10, or equal it. From 100 to 80 the ticks write 100, 90 and 80, and the third one
  // stops the schedule.
  if (displayedIQ_ == targetIQ_) return unschedule<&TimeBox::updateIQ>();
  displayedIQ_ -= 10;
}

void TimeBox::hideIQ() {
  iqPanel_->setVisible(false);
  timeLbl_->setVisible(true);
}

// The restart button.

void TimeBox::showRestartBtn(std::string_view title, std::function<void()> clicked) {
  playEffect("Audio_menu_show.mp3");
  restartBtnChain_ = Sprite::create("PrologueDual_chain.png");
  parent()->addChild(restartBtnChain_, z() - 1);
  restartBtn_ = makeRestartButton(title);
  restartBtn_->setPosition({restartBtnChain_->width() / 2, 9 - restartBtn_->height() / 2});
  restartBtn_->setClickedFunc(std::move(clicked));
  restartBtnChain_->addChild(restartBtn_, 1);

  // The chain's top end stays 16 inside the box, hidden behind it by the lower z.
  const Vec2 rest{x(), box().bottom() + 16 - restartBtnChain_->height() / 2};
  restartBtnChain_->setPosition(rest + Vec2{0, 14});
  restartBtnChain_->run(
      sequence(moveTo(0.25f, rest - Vec2{0, 8}), moveTo(0.1f, rest + Vec2{0, 4}), moveTo(0.1f, rest)));
}

void TimeBox::hideRestartBtn() {
  playEffect("Audio_reborn.mp3");
  // Disabled first, so that no second click arrives while the chain is drawn up behind the box.
  // The button leaves with the chain, as its child.
  restartBtn_->setEnabled(false);
  const Vec2 stowed{x(), box().top() - 7 - restartBtnChain_->height() / 2};
  restartBtnChain_->run(sequence(moveBy(0.1f, {0, -4}), moveTo(0.3f, stowed), removeSelf()));
}

}  // namespace game
