/*
 * Shows a spinning logo for five seconds, then swaps logo and text for a notice of failure. The
 * countdown is a single stored action that show restarts, and hide leaves it running, so giveUp
 * has to look at showing_ first.
 */
#include "game/stages/chapter4/FakeConnectingLayer.h"

#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/MyDialog.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/Veil.h"

namespace game {

bool FakeConnectingLayer::init() {
  initBKG();
  initDialog();
  delayFailAction_ = sequence(delay(5), call([this] { giveUp(); }));
  return true;
}

void FakeConnectingLayer::initBKG() {
  whiteLayer_ = Veil::create(this);
}

void FakeConnectingLayer::initDialog() {
  dialog_ = MyDialog::create(340);
  dialog_->setContent("");
  dialog_->addBtns({localized("BACK")});
  dialog_->getButton(0)->setClickedFunc([this] { hide(); });
  dialog_->minHeight = 235;
  dialog_->setPosition(visibleSize().middle());
  addChild(dialog_, 1);

  logo_ = GameObject::create("ProgressCircle.png", dialog_, 1);
  logo_->setPosition({dialog_->width() / 2, 171 - logo_->height() / 2});
  desc_ = MyLabelTTF::create(localized("STAGE4_6_CONNECTING"), "", 16);
  // Puts the top of the text 12 pixels under the logo.
  desc_->setPosition({logo_->x() + 10, logo_->getMinY() - 12 - desc_->height() / 2});
  dialog_->addChild(desc_, 1);
}

void FakeConnectingLayer::show() {
  showing_ = true;
  dialog_->show();
  whiteLayer_->resume();
  // Comes before the spin, since showStatus stops all actions of the logo.
  showStatus("ProgressCircle.png", "STAGE4_6_CONNECTING");
  logo_->run(forever(rotateBy(2, 360)));
  // Shown at 0 and again at 3 seconds, it must fail at 8, not at 5.
  stop(delayFailAction_);
  run(delayFailAction_);
}

void FakeConnectingLayer::giveUp() {
  // The player may have gone back during the wait, and then no error must sound.
  if (!showing_) return;
  playEffect("Audio_error.mp3");
  showStatus("ProgressCircle_fail.png", "STAGE4_6_CONNECTING_FAIL");
}

void FakeConnectingLayer::showStatus(std::string_view logo, std::string_view textKey) {
  logo_->stopAllActions();
  logo_->setRotation(0);
  logo_->setPicture(logo);
  desc_->setText(localized(textKey));
}

void FakeConnectingLayer::hide() {
  showing_ = false;
  dialog_->hide();
  whiteLayer_->hide();
}

}  // namespace game
