/*
 * Builds the title sign with its start button and moves both on and off the screen. The
 * constructor either parks the sign out of view for the intro or hangs it in place with the button
 * already swinging. In the intro case, the entrance, the words and the swing are separate calls
 * for the owner to make. Since the button is a child of the sign, moving the sign carries it
 * along.
 */
#include "game/frontend/title/TitleFrame.h"

#include "game/services/LocalizeManager.h"
#include "game/widgets/MyButton.h"
#include "game/widgets/Panels.h"

namespace game {
namespace {

constexpr float kLoweredButtonY = -6;
// -6 + 90 = 84, so pulling the button down by the full travel brings it exactly to its lowered
// height.
constexpr float kTuckedButtonY = kLoweredButtonY + TitleFrame::kStartBtnTravel;
/// How far above the screen the sign must go to take its button out of sight.
constexpr float kButtonClearance = 146;

constexpr int kChineseLetterCount = 6;
/// "Tumble".
constexpr int kTumblingLetter = 3;
constexpr float kTumbleSeconds = 6;

// The sign's lower edge rests 152 below the top of the screen, whatever the screen's height.
float restingBottom() {
  return visibleSize().height - 152;
}

// The letter has to start at scale 0, or it would be visible during its wait.
void spinUp(Node* letter, float turnSeconds, float wait) {
  letter->setScale(0);
  letter->run(sequence(delay(wait), together(scaleTo(0.5f, 1), rotateBy(turnSeconds, 360))));
}

void springUp(Node* word, float fromScale, float wait) {
  word->setScale(fromScale);
  word->run(sequence(delay(wait), easeElasticOut(scaleTo(1, 1))));
}

}  // namespace

TitleFrame::TitleFrame(bool forIntro) : startBtn_(MyButton::create("Startup_btn_start.png")) {
  setPicture("Startup_title_frame.png");
  // The button turns about its anchor, so a point near its top makes it swing as if hung there.
  startBtn_->setAnchor({0.5f, 0.875f});
  startBtn_->setPosition({width() / 2, forIntro ? kTuckedButtonY : kLoweredButtonY});
  // The negative order draws the button behind the sign, which hides it while it is tucked up.
  addChild(startBtn_, -1);
  if (forIntro) {
    setPosition({visibleSize().width / 2, visibleSize().height + height()});
  } else {
    setPosition(restingPlace(this, restingBottom()));
    swingStartBtn();
  }
}

void TitleFrame::bounceIn() {
  run(easeElasticOut(moveTo(2, restingPlace(this, restingBottom()))));
}

void TitleFrame::showWords(bool animated) {
  if (LocalizeManager::sharedInstance()->isChinese()) {
    showChineseTitle(animated);
  } else {
    showLatinTitle(animated);
  }
}

void TitleFrame::showLatinTitle(bool animated) {
  GameObject* title = addWord("Startup_title.png", {292, 53.5f});
  if (animated) springUp(title, 0.1f, 0);
}

void TitleFrame::showChineseTitle(bool animated) {
  const std::string script = LocalizeManager::sharedInstance()->isTraditionalChinese() ? "zh_tw" : "zh";
  for (int number = 1; number <= kChineseLetterCount; ++number) {
    // Positions and delays count from zero: the third letter stands at 153 + 2 * 62.4 = 277.8 and
    // starts after 0.3 seconds.
    const auto place = static_cast<float>(number - 1);
    GameObject* letter =
        addWord(fillIn("Startup_title_single_" + script + "_%d.png", number), {153 + place * 62.4f, 56.5f});
    const bool tumbles = number == kTumblingLetter;
    if (tumbles) letter->run(forever(rotateBy(kTumbleSeconds, 360)));
    if (animated) spinUp(letter, tumbles ? kTumbleSeconds : 0.5f, place * 0.15f);
  }
  GameObject* subtitle = addWord("Startup_title_relative_" + script + ".png", {97, 73});
  // The sixth letter starts at 0.75 seconds, so the subtitle follows one beat of 0.15 later.
  if (animated) springUp(subtitle, 0, 0.9f);
}

GameObject* TitleFrame::addWord(std::string_view picture, Vec2 centre) {
  auto* word = GameObject::create(picture, this, 1);
  word->setPosition(centre);
  return word;
}

void TitleFrame::swingStartBtn() {
  const auto swingTo = [](float angle) {
    // Slowing toward the far end and speeding up on the way back gives the motion of a pendulum. A
    // full swing to both sides takes four seconds.
    return sequence(easeSineOut(rotateTo(1, angle)), easeSineIn(rotateTo(1, 0)));
  };
  startBtn_->run(forever(sequence(swingTo(-25), swingTo(25))));
}

void TitleFrame::hideTitleFrame(bool animated) {
  // The button hangs below the sign's lower edge, so that edge must go beyond the top of the
  // screen.
  const Vec2 away = restingPlace(this, visibleSize().height + kButtonClearance);
  if (animated) return liftOutTo(this, away.y);
  // An entrance still in progress would otherwise go on moving the sign after it has been placed.
  stopAllActions();
  setPosition(away);
}

void TitleFrame::dropTitleOnly() {
  dropIn(this, restingBottom());
}

}  // namespace game
