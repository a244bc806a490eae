/*
 * Runs one visit to a stage as a series of attempts. init() builds the background, option bar,
 * stage layer and curtain, and restart() discards these and calls init() again with inRestart_
 * set, which stays set for the rest of the visit. A lost attempt enters through gotoFail() and a
 * won one through gotoWin(); both report it, show a result layer and save. The result layers are
 * built once and outlive restarts, and their buttons lead back to restart(), on to gotoNext() or
 * out through back().
 */
#include "game/stage/BaseStageScene.h"

#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"
#include "game/app/VersionManager.h"
#include "game/overlays/OptionLayer.h"
#include "game/overlays/PromptLayer.h"
#include "game/overlays/RestartLayer.h"
#include "game/overlays/WinLayer.h"
#include "game/services/BridgeManager.h"
#include "game/services/LocalizeManager.h"
#include "game/services/ShareManager.h"
#include "game/services/UserDefaultManager.h"
#include "game/stage/BaseStageLayer.h"
#include "game/stage/StageMap.h"
#include "game/util/BackKey.h"
#include "game/widgets/MyDialog.h"
#include "game/widgets/TransitionLayer.h"

namespace game {

bool BaseStageScene::init() {
  // Read before anything is built, so that a loss during the first build counts as new too. A
  // restart keeps the old number, or it would hide a loss that the check has not yet seen.
  if (!inRestart_) knownLosses_ = assets().lossCount();
  initBackgound();
  initOptionLayer();
  initMainStage();
  if (!stageLayer_) return false;
  // The key listener and the scheduled check belong to the scene, which a restart keeps, so they
  // are set up only once.
  if (!inRestart_) {
    initBackKeyBoadEvent();
    schedule<&BaseStageScene::leaveIfAPieceIsLost>();
  }
  initTransitionLayer();
  // With no curtain there is no finishedFunc to start the restarted attempt, so it starts here.
  if (inRestart_ && !transitionLayer_) initAfterTransition();
  playBGM();
  return true;
}

void BaseStageScene::setLevel(int big, int small) {
  bigLevel_ = big;
  smallLevel_ = small;
}

void BaseStageScene::setOptionLayer(OptionLayer* layer) {
  // Only the reference changes; no child is added or removed. removeLayer() will then discard the
  // new bar.
  optionLayer_ = layer;
}

// An attempt.

void BaseStageScene::initBackgound() {
  background_ = ColorLayer::create(getBackgoundColor());
  addChild(background_, kBackgroundZ);
}

void BaseStageScene::initOptionLayer() {
  optionLayer_ = OptionLayer::create();
  optionLayer_->setPromptClickedCallback([this](MyButton*) { promptClicked(); });
  optionLayer_->setBackClickedCallback([this](MyButton*) { backClicked(); });
  addChild(optionLayer_, kControlsZ);
}

void BaseStageScene::initMainStage() {
  stageLayer_ = makeMainStageLayer();
  if (!stageLayer_) return;
  // The layer knows its scene and whether this is a restart before it builds itself, and joins the
  // scene only when built.
  stageLayer_->setParentScene(this);
  stageLayer_->setIsFromRestart(inRestart_);
  stageLayer_->initStageWithoutPhysics();
  addChild(stageLayer_, kStageZ);
}

TransitionLayer* BaseStageScene::makeTransitionLayer() {
  return TransitionLayer::create();
}

void BaseStageScene::initTransitionLayer() {
  // A restart needs both conditions for a curtain: needTransition() alone gives one to the first
  // attempt only.
  if (!needTransition() || (inRestart_ && !needTransitionOnRestart)) return;
  transitionLayer_ = makeTransitionLayer();
  transitionLayer_->finishedFunc = [this] { initAfterTransition(); };
  addChild(transitionLayer_, kTransitionZ);
}

void BaseStageScene::initAfterTransition() {
  // Does nothing if there is no curtain, so a restart without one can take the same path.
  removeTransitionLayer();
  stageLayer_->initAfterTransition();
}

void BaseStageScene::removeTransitionLayer() {
  discard(transitionLayer_);
}

void BaseStageScene::restart() {
  stageLayer_->beforeRestart();
  // The old layers must go before init(), which overwrites the references and would leave the old
  // children in the scene.
  removeLayer();
  inRestart_ = true;
  init();
}

// The result layers and the back dialog are left out on purpose of the visit: they stay children
// of the scene across attempts.
void BaseStageScene::removeLayer() {
  discard(background_);
  discard(stageLayer_);
  discard(promptLayer_);
  discard(optionLayer_);
  discard(transitionLayer_);
}

// Its result.

void BaseStageScene::gotoFail() {
  BridgeManager::failLevel(bigLevel_, smallLevel_);
  BridgeManager::reportEvent("Event_Fail");
  // Must come before the next two calls, which show and save the reduced number. Nothing here
  // stops it at zero: 50 becomes 0, then -50.
  currentIQ_ -= kIQPerFailure;
  showRestartLayer();
  saveFailure();
}

void BaseStageScene::saveFailure() const {
  Settings& store = settings();
  // The stored value only ever falls: with 50 stored, an IQ of 100 writes nothing and one of 0
  // replaces it. The death count below grows with each failure either way.
  if (currentIQ_ < store.getInt(keys::kLowestIQ, kStartingIQ)) store.setInt(keys::kLowestIQ, currentIQ_);
  UserDefaultManager::addOneForKey(keys::kDeathCount);
  store.flush();
}

void BaseStageScene::gotoWin() {
  BridgeManager::finishLevel(bigLevel_, smallLevel_);
  BridgeManager::reportEvent("Event_Win");
  BridgeManager::reportEvent(fillIn("Event_Win_%d_%d", bigLevel_, smallLevel_));
  showWinLayer();
  saveProgess();
}

void BaseStageScene::saveProgess() {
  const StageIndex next = StageMap::getNextStageIndexWithCurrent(bigLevel_, smallLevel_);
  // Winning an old stage again must not take progress back, so nothing is written if the next
  // stage is already unlocked.
  if (next <= StageMap::furthestUnlockedStage()) return;
  settings().setInt(keys::kUnlockedChapter, next.big);
  settings().setInt(keys::kUnlockedStage, next.small);
  settings().flush();
}

void BaseStageScene::showRestartLayer() {
  if (!restartLayer_) {
    restartLayer_ = RestartLayer::create(bigLevel_, smallLevel_);
    addResultLayer(restartLayer_, [this] { restart(); });
  }
  // Set on each showing, because the layer is kept from an earlier failure and would still have
  // the old number.
  restartLayer_->setCurrentIQ(currentIQ_);
  restartLayer_->show();
}

void BaseStageScene::showWinLayer() {
  if (!winLayer_) {
    winLayer_ = WinLayer::create(bigLevel_, smallLevel_);
    addResultLayer(winLayer_, [this] { gotoNext(); });
  }
  winLayer_->setCurrentIQ(currentIQ_);
  winLayer_->show();
}

void BaseStageScene::addResultLayer(NavigationLayer* layer, std::function<void()> mainClicked) {
  layer->setMainBtnClickedFunc(std::move(mainClicked));
  layer->setHomeClickedFunc([this] { back(); });
  layer->setShareClickedFunc([] { ShareManager::sharedInstance()->share(); });
  layer->setReplayClickedFunc([this] { replay(); });
  addChild(layer, kResultZ);
}

void BaseStageScene::gotoNext() {
  StageMap::gotoNextStageWithCurrentIndex(bigLevel_, smallLevel_);
  saveProgess();
}

// The hint.

bool BaseStageScene::isPromptShowing() const {
  return promptLayer_ && promptLayer_->isShowing();
}

void BaseStageScene::promptClicked() {
  // The flag swallows one click and clears itself, so the click after that opens the hint again.
  if (!std::exchange(ignoreNextPromptClick, false)) showPromptLayer();
}

void BaseStageScene::showPromptLayer() {
  // A second finger on the button could otherwise leave a first panel open, with nothing to close it.
  if (isPromptShowing()) return;
  // A panel that was closed may still be held here. Each opening replaces it with a new one.
  discard(promptLayer_);
  initPromptLayer();
  promptLayer_->show();
}

void BaseStageScene::initPromptLayer() {
  promptLayer_ = PromptLayer::createWithStageIndex(bigLevel_, smallLevel_);
  // Both callbacks look up stageLayer_ when they run, so they reach the layer of the current
  // attempt, or none while there is none.
  promptLayer_->setOnShowFunc([this] {
    if (stageLayer_) stageLayer_->onPromptShow();
  });
  promptLayer_->setOnHideFunc([this] {
    if (stageLayer_) stageLayer_->onPromptHide();
  });
  addChild(promptLayer_, kPromptZ);
}

// Leaving.

// A restart, the hint or a trap may ask for what the first attempt did not.
void BaseStageScene::leaveIfAPieceIsLost() {
  if (assets().lossCount() == knownLosses_) return;
  // Stops the check first, so that the leaving is asked for only once even if the scene lives on
  // for some frames.
  unschedule<&BaseStageScene::leaveIfAPieceIsLost>();
  StageMap::leaveForDamagedFiles();
}

void BaseStageScene::back() {
  StageMap::gotoStartup(StartupMode::StageSelect);
}

void BaseStageScene::initBackKeyBoadEvent() {
  listenForBackKey(this, [this] { backKeyReleased(); });
}

// An open hint takes the key before anything else. On Android the first press then shows the
// dialog and disarms it, and a second press leaves; elsewhere the first press leaves.
void BaseStageScene::backKeyReleased() {
  if (isPromptShowing()) {
    promptLayer_->backClicked();
  } else if (VersionManager::isAndroid() && backDialogArmed) {
    showBackDialog();
  } else {
    back();
  }
}

void BaseStageScene::showBackDialog() {
  backDialogArmed = false;
  backDialog_ = MyDialog::create(400);
  backDialog_->setContent(localized("TAP_AGAIN_TO_CLOSE"));
  backDialog_->addBtns({localized("CANCEL")});
  // Cancelling arms the question again, so the next back key asks anew with a fresh dialog. hide()
  // must precede discard(), which clears the reference.
  backDialog_->getButton(0)->setClickedFunc([this] {
    backDialogArmed = true;
    backDialog_->hide();
    discard(backDialog_);
  });
  backDialog_->setPosition(visibleSize().middle());
  addChild(backDialog_, kBackDialogZ);
  backDialog_->show();
}

}  // namespace game
