/*
 * Plays the hint layer's mini-games by touch: each helper finds the live widgets in the running
 * scene, reads their state and answers with taps or finger moves through the `Pilot`. Waits go
 * through `until`, so a state that does not come within its limit ends the script with a
 * `Failure`.
 */
#include "support/HintPlay.h"

#include "game/objects/GameObject.h"
#include "game/overlays/CodeGame.h"
#include "game/overlays/EncourageGame.h"
#include "game/overlays/PongGame.h"
#include "game/overlays/PromptLayer.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/MyRichText.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {
namespace {

PromptLayer* hintLayer(const Pilot& pilot) {
  return pilot.find<PromptLayer>([](PromptLayer& layer) { return layer.isShowing(); });
}

}  // namespace

void acceptHintOffer(Pilot& pilot) {
  pilot.until([&] { return hintLayer(pilot) && !hintLayer(pilot)->getMainFrame()->hasActions(); });
  pilot.tap(hintLayer(pilot)->getYesBtn());
}

std::string codeLeft(const Pilot& pilot) {
  return pilot.find<CodeGame>()->getCodeLbl()->runs().back().text;
}

void typeCode(Pilot& pilot, std::size_t digits) {
  // The digits are read once, before the first tap; the key is looked up afresh for each of them.
  for (const char digit : codeLeft(pilot).substr(0, digits))
    pilot.tap(pilot.find<CodeGame>()->getKey(digit - '0'));
}

void winCodeGame(Pilot& pilot) {
  typeCode(pilot, codeLeft(pilot).size());
  pilot.until([&] { return hintLayer(pilot)->hasWon(); });
}

void chaseButton(Pilot& pilot, int presses) {
  const auto* chase = pilot.find<EncourageGame>();
  pilot.until([&] { return chase->getEncourageBtn() && chase->getEncourageBtn()->isTouchEnabled(); });
  for (int i = 0; i < presses; ++i) pilot.tap(chase->getEncourageBtn());
}

void winEncourageGame(Pilot& pilot) {
  chaseButton(pilot, 38);
  pilot.until([&] { return pilot.label(localized("PROMPT_BTN_DEVELOPER")) != nullptr; });
  chaseButton(pilot, 1);
}

void playPong(Pilot& pilot, Bombs bombs) {
  const PromptLayer* layer = hintLayer(pilot);
  const auto* pong = pilot.find<PongGame>();
  const float courtMiddle = pilot.picture("PromptLayer_game_sep.png")->y();
  const Vec2 grip = visibleSize().middle();
  const auto stroke = [&] {
    const float ballY = pong->getBall()->y();
    const bool flees = pong->isBomb() && bombs == Bombs::Dodge;
    // To dodge, the board goes 60 past the middle on the side away from the ball: with the middle
    // at 200 and the ball at 150, to 260.
    const float wantedY = flees ? courtMiddle + (ballY < courtMiddle ? 60 : -60) : ballY;
    pilot.fingerDown(grip);
    // The finger starts at mid-screen wherever the board is, and moves by what the board lacks:
    // from 180 to 260, by 80.
    pilot.fingerMove(grip + Vec2{0, wantedY - pong->getPlayerBoard()->y()});
    pilot.fingerUp();
  };
  // The condition does the playing: each time `until` checks it, it makes one stroke.
  const auto strokeUntilDecided = [&] {
    stroke();
    return layer->hasWon() || layer->hasFailed();
  };
  pilot.until(strokeUntilDecided, 45);
}

}  // namespace game
