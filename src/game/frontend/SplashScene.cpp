/*
 * Plays a short workflow on a white screen, logo steps first, and ends by choosing between the
 * title scene and the prologue.
 */
#include "game/frontend/SplashScene.h"

#include "game/app/ConfigManager.h"
#include "game/app/VersionManager.h"
#include "game/services/UserDefaultManager.h"
#include "game/stage/StageMap.h"

namespace game {

bool SplashScene::init() {
  initBKG();
  workflow_.addWork([this] { showQuorvaneLogo(); });
  workflow_.addWork([this] { showSecondLogo(); });
  workflow_.addWork(gotoNextScene);
  workflow_.begin();
  return true;
}

void SplashScene::initBKG() {
  addChild(ColorLayer::create(kWhite), 1);
}

void SplashScene::showQuorvaneLogo() {
  // This way out never advances the workflow; `gotoGame` changes the scene directly.
  if (VersionManager::isIOS()) return scheduleOnce<&SplashScene::gotoGame>(0.1f);
  auto* logo = Sprite::create("Splash_logo_quorvane.png");
  logo->setPosition(visibleSize().middle());
  logo->setOpacity(0);
  addChild(logo, 2);
  // The next step comes after 0.4 + 0.8 + 0.25 + 0.15 = 1.6 seconds.
  logo->run(sequence(fadeIn(0.4f), delay(0.8f), fadeOut(0.25f), delay(0.15f), workflow_.nextAction()));
}

void SplashScene::gotoNextScene() {
  if (UserDefaultManager::getBoolForKey(keys::kTitleWasReached) || ConfigManager::IS_PROLOGUE_NEED_SKIP) {
    StageMap::gotoStartup(StartupMode::WithIntro);
  } else {
    StageMap::gotoPrologue(false);
  }
}

}  // namespace game
