/*
 * Sets the prologue up as a stage scene with its option layer hidden, and sends back to the base
 * scene or, unless `byClick_` is set, to the bridge's pre-kill step and the director's end.
 */
#include "game/frontend/prologue/StagePrologueScene.h"

#include "engine/core/Director.h"
#include "game/frontend/prologue/StagePrologueLayer.h"
#include "game/overlays/OptionLayer.h"
#include "game/services/BridgeManager.h"

namespace game {

bool StagePrologueScene::init() {
  if (!BaseStageScene::init()) return false;
  getOptionLayer()->setVisible(false);
  backDialogArmed = true;
  return true;
}

void StagePrologueScene::back() {
  if (byClick_) return BaseStageScene::back();
  BridgeManager::doBeforeKillProcess();
  director().end();
}

BaseStageLayer* StagePrologueScene::makeMainStageLayer() {
  return StagePrologueLayer::create();
}

}  // namespace game
