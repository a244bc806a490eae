/*
 * Builds the title's small buttons in their final places, then parks the two bottom groups beyond
 * the screen's edges by one shift for the whole group. Showing them undoes that shift, with or
 * without a rolling animation. The speaker button's pictures are drawn from the audio manager's
 * state, both at the start and after a click. The achievement and about clicks go out through
 * public hooks, which are read at the time of the click and so may be set after `init`.
 */
#include "game/frontend/title/CornerButtons.h"

#include "game/app/ConfigManager.h"
#include "game/objects/GameObject.h"
#include "game/services/AudioManager.h"
#include "game/services/BridgeManager.h"
#include "game/services/ShareManager.h"
#include "game/util/Hook.h"
#include "game/widgets/MySettingButton.h"

namespace game {
namespace {

constexpr float kMargin = 8;
// The distance between the same edges of two neighbouring buttons.
constexpr float kPitch = 82;
constexpr float kNarrowScreen = 700;

}  // namespace

bool CornerButtons::init() {
  initRightGroup();
  initLeftGroup();
  initAboutButton();
  return true;
}

void CornerButtons::initRightGroup() {
  addButton(right_, "Thumb_achievement.png", [this] {
    callHook(achievementsClicked);
  })->setRightBottomPostion({width() - 14, kMargin});
  if (ConfigManager::isRateUsAvailable()) {
    auto* rate = addButton(right_, "Thumb_rateus.png", rateUsClicked);
    rate->setRightBottomPostion({width() - 14 - kPitch, kMargin});
  }
  // The last button added is the leftmost, whether or not rating is available, so clearing the
  // edge with it clears the group. If it begins at 640 on a screen 800 wide, the shift is 164,
  // which leaves it 4 beyond the edge.
  right_.park(width() - right_.buttons.back()->getMinX() + 4);
}

void CornerButtons::initLeftGroup() {
  speaker_ = addButton(left_, "Thumb_speaker_on.png", [this] { speakerClicked(); });
  speaker_->setLeftBottomPostion({11, kMargin});
  // Needs `speaker_`, so it must follow the assignment above.
  refreshSpeaker();
  auto* share = addButton(left_, "Thumb_share.png", [] { ShareManager::sharedInstance()->share(); });
  share->setLeftBottomPostion({11 + kPitch, kMargin});
  left_.park(-(share->getMaxX() + 4));
}

void CornerButtons::initAboutButton() {
  auto* about = MyButton::create("Startup_btn_about.png");
  about->setZoomsWhenPressed(true);
  about->setRightTopPostion({width() - kMargin, height() - kMargin});
  if (width() < kNarrowScreen) about->shift({0, 4});
  about->setClickedFunc([this] { callHook(aboutClicked); });
  addChild(about, 1);
}

MySettingButton* CornerButtons::addButton(Group& group, std::string_view logo,
                                          std::function<void()> clicked) {
  auto* button = MySettingButton::create(logo);
  button->setClickedFunc(std::move(clicked));
  addChild(button);
  return group.buttons.emplace_back(button);
}

void CornerButtons::show(bool animated) {
  right_.bringIn(animated);
  left_.bringIn(animated);
}

void CornerButtons::Group::park(float distance) {
  shift = distance;
  for (MySettingButton* button : buttons) button->shift({shift, 0});
}

void CornerButtons::Group::bringIn(bool animated) const {
  // The sign of the shift gives the direction of the roll: buttons from the right turn
  // anticlockwise, those from the left clockwise, and both end upright. `shift` is not cleared, so
  // a second call would move the buttons on past their places.
  const float halfTurn = shift > 0 ? 180 : -180;
  for (MySettingButton* button : buttons) {
    if (animated) {
      button->setRotation(halfTurn);
      button->run(easeSineOut(together(moveBy(1, {-shift, 0}), rotateBy(1, -halfTurn))));
    } else {
      button->shift({-shift, 0});
    }
  }
}

void CornerButtons::rateUsClicked() {
  BridgeManager::rateUs();
}

void CornerButtons::speakerClicked() {
  AudioManager* audioManager = AudioManager::getSharedInstance();
  audioManager->enableSoundAndMusic(!audioManager->isSoundOn());
  // Reads the state back from the manager instead of assuming that the switch took effect.
  refreshSpeaker();
}

void CornerButtons::refreshSpeaker() {
  const bool on = AudioManager::getSharedInstance()->isSoundOn();
  speaker_->getLogo()->mySetSpriteFrame(on ? "Thumb_speaker_on.png" : "Thumb_speaker_off.png");
  speaker_->loadAllTextures(on ? "SettingButton.png" : "SettingButton_off.png");
  speaker_->setPicture(Button::Look::Pressed,
                       on ? "SettingButton_pressed.png" : "SettingButton_off_pressed.png");
}

}  // namespace game
