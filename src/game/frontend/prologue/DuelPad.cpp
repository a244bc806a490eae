/*
 * Lets the player pick stone, cloth or scissors on a pad that spins into place. Opening it hides
 * the buttons, flies the empty pad to its target and then grows the buttons on it; a click closes
 * the pad and reports the pick.
 */
#include "game/frontend/prologue/DuelPad.h"

#include "game/services/AudioManager.h"
#include "game/widgets/MyButton.h"

namespace game {

DuelPad::DuelPad(PickedFunc picked) : picked_(std::move(picked)) {}

bool DuelPad::init() {
  setPicture("ProloguePadCirle.png");
  setVisible(false);
  addButton(Pick::Stone, {62, 117});
  addButton(Pick::Cloth, {16, 36});
  addButton(Pick::Scissors, {108, 37});
  return true;
}

void DuelPad::addButton(Pick pick, Vec2 place) {
  auto* button = MyButton::create("ProloguePadButton.png");
  button->setPosition(place);
  button->setClickedFunc([this, pick] {
    // Hidden before the callback, so that a callback which opens the pad again is not undone.
    setVisible(false);
    picked_(pick);
  });
  GameObject::create("ProloguePadButton_" + nameOf(pick) + ".png", button, 1)
      ->setPosition(button->getCenter());
  addChild(button, 1);
}

void DuelPad::open(Vec2 place, float seconds) {
  constexpr Vec2 kFlight{78, 21};
  playEffect("Audio_menu_show.mp3");
  for (Node* button : children()) button->setVisible(false);
  setRotation(-100);
  setScale(0.1f);
  // The start is set back by just what the relative moves add: -100 + 100 leaves the pad upright,
  // and it lands on `place`.
  setPosition(place - kFlight);
  setVisible(true);
  run(sequence(together(rotateBy(seconds, 100), moveBy(seconds, kFlight), scaleTo(seconds, 1)),
               call([this, seconds] { showPadButtons(0.8f * seconds); })));
}

void DuelPad::showPadButtons(float seconds) {
  for (Node* button : children()) {
    button->setVisible(true);
    button->setScale(0.1f);
    button->run(scaleTo(seconds, 1));
  }
}

}  // namespace game
