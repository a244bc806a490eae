/*
 * Decides whether to ask for a rating, and shows the question as a three button menu on a veil.
 * Each answer closes the layer; a refusal is also stored, which makes `isDue` false from then on.
 */
#include "game/frontend/RateUsLayer.h"

#include "game/app/ConfigManager.h"
#include "game/app/VersionManager.h"
#include "game/services/AudioManager.h"
#include "game/services/BridgeManager.h"
#include "game/services/UserDefaultManager.h"
#include "game/widgets/Panels.h"

namespace game {

RateUsMenu::RateUsMenu(float width)
    : ChoiceMenu({.picture = "RateUsDialog.png",
                  .width = width,
                  .textKey = "RATE_US_CONTENT",
                  .textAlignment = HAlign::Left,
                  .choiceKeys = {"RATE_US_RATE", "RATE_US_NEVER_AGAIN", "RATE_US_NEXT_TIME"},
                  .zoomsWhenPressed = true}) {}

void RateUsMenu::show() {
  popIn(this);
}

bool RateUsLayer::isDue() {
  if (!ConfigManager::isRateUsAvailable()) return false;
  if (VersionManager::isIOS() && BridgeManager::getOnlineParam("RATE_US_CAN_SHOW") != "1") return false;
  // Either stored answer rules the question out, whatever the count. Otherwise it is due from the
  // third counted launch.
  return !UserDefaultManager::getBoolForKey(keys::kHasRated) &&
         !UserDefaultManager::getBoolForKey(keys::kRatingDeclined) &&
         settings().getInt(keys::kLaunchCount) >= ConfigManager::RATE_US_SHOW_LAUCH_COUNT;
}

bool RateUsLayer::init() {
  dialog_ = RateUsMenu::create(320);
  dialog_->getButton(0)->setClickedFunc([this] { rateClicked(); });
  dialog_->getButton(1)->setClickedFunc([this] { neverAgainClicked(); });
  // Putting it off stores nothing, so `isDue` can be true again.
  dialog_->getButton(2)->setClickedFunc([this] { hide(); });
  addDialog(dialog_);
  return true;
}

void RateUsLayer::show() {
  playEffect("Audio_surrender_prompt.mp3");
  ModalLayer::show();
  // The menu is no `MyDialog`, so this class shows and hides it itself instead of deriving from
  // `DialogLayer`.
  dialog_->show();
}

void RateUsLayer::hide() {
  ModalLayer::hide();
  dialog_->hide();
}

void RateUsLayer::rateClicked() {
  BridgeManager::rateUs();
  hide();
}

void RateUsLayer::neverAgainClicked() {
  UserDefaultManager::setBoolForKey(keys::kRatingDeclined, true);
  // Flushed right away, so that the refusal does not wait for some later write.
  settings().flush();
  hide();
}

}  // namespace game
