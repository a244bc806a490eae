/*
 * Runs the game's lifecycle for its host: `launch` readies the services and the director and then
 * opens the splash scene, while the two background hooks stop and restart the animation.
 */
#include "game/app/AppDelegate.h"

#include "engine/core/Director.h"
#include "engine/storage/Assets.h"
#include "game/frontend/SplashScene.h"
#include "game/services/AchievementManager.h"
#include "game/services/JavaSide.h"
#include "game/services/LocalizeManager.h"

namespace game {

namespace {

constexpr Size kDesignSize{800, 480};
constexpr double kFrameInterval = 1.0 / 60;

}  // namespace

SurfaceFormat AppDelegate::surfaceFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::launch() {
  setJavaSide(javaSide_);
  director().setFrameInterval(kFrameInterval);
  director().setDesignSize(kDesignSize);
  assets().useBlanksForFailedPictures();
  LocalizeManager::sharedInstance()->initLoad();
  AchievementManager::loadResource();
  // This comes last because the scenes that follow look up texts and achievements, which the two
  // loads above bring in.
  director().replaceScene(SplashScene::create());
  return true;
}

void AppDelegate::enterBackground() {
  director().stopAnimation();
}

void AppDelegate::enterForeground() {
  director().startAnimation();
}

std::unique_ptr<Application> createApplication(JavaSide& javaSide) {
  javaSide.logDebug("main", __func__);
  return std::make_unique<AppDelegate>(javaSide);
}

}  // namespace game
