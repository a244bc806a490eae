/*
 * Shows a hidden sign and types its word twice, the end of the first typing starting the second
 * and the end of the second starting the delayed hiding.
 */
#include "game/stages/common/GoSign.h"

#include "game/services/AudioManager.h"

namespace game {

GoSign* GoSign::add(Node* parent, Vec2 corner, int z) {
  auto* sign = make<GoSign>();
  sign->setLeftBottomPostion(corner);
  parent->addChild(sign, z);
  return sign;
}

bool GoSign::init() {
  if (!initWithFile("HelloBoard2.png") || !myInit()) return false;
  word_ = TypeWriterTTF::create("GO!", "", 55, {}, HAlign::Left, VAlign::Center);
  word_->setColor(kBlack);
  word_->setPosition(getCenter() - Vec2{12, 0});
  addChild(word_, 1);
  setVisible(false);
  return true;
}

void GoSign::urge(float lingering) {
  setVisible(true);
  // This is set before the first shout, so that it is in place when that typing ends.
  word_->setFinishedFunc([this, lingering] {
    if (typerCount_++ == 0) {
      shout();
    } else {
      run(sequence(delay(lingering), vanish()));
    }
  });
  shout();
}

void GoSign::shout() {
  word_->show(0.3f);
  playEffect("Audio_go.mp3");
}

}  // namespace game
