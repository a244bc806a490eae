/*
 * Joins a platform stage layer to its pad, and puts the hero at the last checkpoint, if there is
 * one, when the main stage is built.
 */
#include "game/stage/PlatformStageScene.h"

#include "game/overlays/DPadLayer.h"
#include "game/stage/PlatformStageLayer.h"

namespace game {

PlatformStageScene::~PlatformStageScene() {
  // The pad may outlive this scene if something else holds it, so its pointer to the layer is
  // cleared.
  if (dPadLayer_) dPadLayer_->delegate = nullptr;
}

bool PlatformStageScene::init() {
  if (!BaseStageScene::init()) return false;
  initDPadLayer();
  getPlatformLayer()->initStageWithPhysics();
  return true;
}

PlatformStageLayer* PlatformStageScene::getPlatformLayer() const {
  return dynamic_cast<PlatformStageLayer*>(getStageLayer());
}

void PlatformStageScene::setDPadLayer(DPadLayer* layer) {
  dPadLayer_ = layer;
}

void PlatformStageScene::initMainStage() {
  BaseStageScene::initMainStage();
  PlatformStageLayer* stage = getPlatformLayer();
  if (!stage) return;
  stage->initPlayer();
  if (respawnPoint) {
    stage->getPlayer()->setLeftBottomPostion(*respawnPoint);
    // The body was made at the earlier start, so it has to follow the node.
    stage->getPlayer()->forceUpdateBox2dTransformByNode();
  }
  stage->snapViewToPlayer();
}

void PlatformStageScene::initDPadLayer() {
  dPadLayer_ = DPadLayer::create();
  dPadLayer_->delegate = getPlatformLayer();
  addChild(dPadLayer_, kControlsZ);
}

void PlatformStageScene::removeLayer() {
  BaseStageScene::removeLayer();
  discard(dPadLayer_);
}

}  // namespace game
