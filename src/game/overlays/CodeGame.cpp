/*
 * Runs a typing game on a shuffled code of 0s and 1s. Each key press is checked against the next
 * digit, and the label is then redrawn from the code, the typed count and the error flag. A wrong
 * digit fails the game through the base class, while the last right one starts a short celebration
 * that ends in the host's win.
 */
#include "game/overlays/CodeGame.h"

#include <fmt/format.h>

#include "game/objects/GameObject.h"
#include "game/overlays/PromptLayer.h"
#include "game/services/AudioManager.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/MyRichText.h"

namespace game {
namespace {

constexpr Vec2 kKeyInset{13, 20};
constexpr float kCodeFontSize = 18;

std::string keyPicture(int digit, std::string_view look, bool switched) {
  return fmt::format("PromptLayer_keyboard_btn_{}_{}{}.png", digit, look, switched ? "_switched" : "");
}

}  // namespace

bool CodeGame::init() {
  screen_ = addPicture("PromptLayer_scren.png", {host().centreX(), 210});
  base_ = addPicture("PromptLayer_keyboard_base.png", screen_->position());
  // The base first took the screen's position for its x; now its top edge goes 10 below the
  // screen's bottom edge.
  base_->setY(screen_->getMinY() - 10 - base_->height() / 2);
  for (const int digit : {0, 1}) {
    keys_[digit] = MyButton::create();
    keys_[digit]->setClickedFunc([this, digit] { codeBtnClicked(digit); });
    base_->addChild(keys_[digit], 1);
  }
  codeLbl_ = MyRichText::create();
  codeLbl_->setSize({172, 100});
  codeLbl_->setPosition(screen_->getCenter());
  screen_->addChild(codeLbl_, 1);
  return true;
}

void CodeGame::beginCodeMode() {
  host().getTron()->setVisible(false);
  code_ = generateCode();
  typed_ = 0;
  // This must be cleared before the label is redrawn: with nothing typed, a leftover error would
  // make the unsigned count wrap below zero.
  lastWasWrong_ = false;
  arrangeKeys(false);
  setKeysEnabled(true);
  refreshCodeLbl();
}

std::string CodeGame::generateCode() const {
  // Half the digits are 1s, rounded down, and the rest 0s: length 7 gives 1110000 before
  // shuffling.
  std::string code(length_ / 2, '1');
  code.resize(length_, '0');
  MiscUtil::shuffle(code);
  return code;
}

void CodeGame::codeBtnClicked(int digit) {
  if (!isLive() || typed_ == length_) return;
  // The position advances on a wrong digit too, so the error is always the digit just before it.
  lastWasWrong_ = code_[typed_++] != '0' + digit;
  if (lastWasWrong_) {
    setKeysEnabled(false);
    failWithMark(base_, keys_[digit]->position() + Vec2{30, 6});
  }
  refreshCodeLbl();
  if (typed_ == length_ - 1) switchCodeBtn();
  if (typed_ == length_ && !lastWasWrong_) celebrate();
}

void CodeGame::refreshCodeLbl() {
  // With code 0110 and a 0 pressed for the second digit, two are typed and one is right: a green
  // 0, a red 1, then a white 10. The red digit is the one that was expected.
  const std::size_t right = lastWasWrong_ ? typed_ - 1 : typed_;
  codeLbl_->removeAllElements();
  codeLbl_->append({code_.substr(0, right), kGreen, kCodeFontSize});
  if (lastWasWrong_) codeLbl_->append({code_.substr(right, 1), kRed, kCodeFontSize});
  codeLbl_->append({code_.substr(typed_), kWhite, kCodeFontSize});
}

void CodeGame::switchCodeBtn() {
  playEffect("Audio_spring.mp3");
  arrangeKeys(true);
}

void CodeGame::arrangeKeys(bool switched) {
  for (const int digit : {0, 1}) {
    MyButton* key = keys_[digit];
    const std::string normal = keyPicture(digit, "normal", switched);
    key->setPictures(normal, keyPicture(digit, "pressed", switched), normal);
    // Unswitched, key 1 stands on the right; switched, key 0 does. The pictures are set first
    // because the right-hand place depends on the key's width.
    const bool onRight = (digit == 1) != switched;
    const float left = onRight ? base_->width() - kKeyInset.x - key->width() : kKeyInset.x;
    key->setLeftBottomPostion({left, kKeyInset.y});
  }
}

void CodeGame::setKeysEnabled(bool enabled) {
  for (MyButton* key : keys_) key->setEnabled(enabled);
}

void CodeGame::celebrate() {
  setKeysEnabled(false);
  codeLbl_->setVisible(false);
  reportAchievement("Programer");
  auto* face = GameObject::create("PromptLayer_face.png", screen_, 1);
  face->setPosition(screen_->getCenter());
  face->setColor(kGreen);
  const Action beat = delay(0.6f);
  // Two rounds of two beats and one closing beat make five, so the win comes after 3 seconds.
  face->run(
      sequence(repeat(sequence(beat, vanish(), beat, appear()), 2), beat, call([this] { host().win(); })));
}

}  // namespace game
