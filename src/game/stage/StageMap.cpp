/*
 * Takes the player from one scene to another by building the next and handing it to the director.
 * A stage is found by a name made from its two numbers, so what is registered with
 * DynamicObjectFactory decides which stages exist and which comes next. Stages and the prologue
 * are built under a check for lost assets, and a loss leads to stage select instead.
 */
#include "game/stage/StageMap.h"

#include "engine/core/Director.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"
#include "game/app/ConfigManager.h"
#include "game/frontend/DifficultySelectScene.h"
#include "game/frontend/StageEndScene.h"
#include "game/frontend/StageSelectLayer.h"
#include "game/frontend/StartupScene.h"
#include "game/frontend/prologue/StagePrologueScene.h"
#include "game/services/AudioManager.h"
#include "game/services/BridgeManager.h"
#include "game/services/SettingsKeys.h"
#include "game/stage/BaseStageScene.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/util/StringUtil.h"

namespace game {

StageMap* StageMap::sharedInstance() {
  static StageMap instance;
  return &instance;
}

std::string StageMap::makeStageName(int big, int small) {
  return fillIn("Stage%d_%dScene", big, small);
}

// Stage select is where a player can do something about it, by choosing another stage.
void StageMap::leaveForDamagedFiles() {
  // A startup scene that is already running gets the message itself; otherwise a new one takes the
  // running scene's place first.
  auto* title = dynamic_cast<StartupScene*>(director().runningScene());
  if (!title) {
    title = StartupScene::createWithMode(StartupMode::StageSelect);
    director().replaceScene(title);
  }
  title->tellFilesAreDamaged();
}

namespace {

/// Null if the scene, once built, lacks a piece: a stage or prologue is never played without it.
template <class Build>
auto whole(Build build) -> decltype(build()) {
  // The count is compared from before and after the build, so earlier losses do not matter: 4 and
  // then 4 passes the scene on, 4 and then 5 gives null.
  const int losses = assets().lossCount();
  auto* scene = build();
  return assets().lossCount() == losses ? scene : nullptr;
}

}  // namespace

void StageMap::gotoStageInner(int big, int small) {
  const std::string name = makeStageName(big, small);
  // For an unknown stage nothing happens, and the running scene stays.
  if (!DynamicObjectFactory::isRegistered(name)) return;
  Scene* scene = whole([&] { return DynamicObjectFactory::create(name); });
  if (!scene) return leaveForDamagedFiles();
  director().replaceScene(scene);
  *StageSelectLayer::s_lastPlayedBigIndex = big;
  if (auto* stage = dynamic_cast<BaseStageScene*>(scene)) stage->setLevel(big, small);
  BridgeManager::startLevel(big, small);
  AudioManager::getSharedInstance()->playBGMForLevel(big, small);
}

void StageMap::gotoNextStageWithCurrentIndex(int big, int small) {
  const StageIndex next = getNextStageIndexWithCurrent(big, small);
  if (next.big > ConfigManager::BIG_STAGE_COUNT) return gotoEndStage();
  gotoStage(next.big, next.small);
}

StageIndex StageMap::getNextStageIndexWithCurrent(int big, int small) {
  // If Stage2_5Scene is not registered, stage 2, 4 is the last of its chapter and leads to 3, 1.
  if (DynamicObjectFactory::isRegistered(makeStageName(big, small + 1))) return {big, small + 1};
  return {big + 1, 1};
}

StageIndex StageMap::furthestUnlockedStage() {
  // With nothing saved this is 1, 1, so the first stage is open from the start.
  return {settings().getInt(keys::kUnlockedChapter, 1), settings().getInt(keys::kUnlockedStage, 1)};
}

bool StageMap::isStageTouchable(int big, int small) {
  return ConfigManager::IS_ALL_UNLOCK_TEST_MODE || StageIndex{big, small} <= furthestUnlockedStage();
}

void StageMap::gotoStartup(StartupMode mode) {
  director().replaceScene(StartupScene::createWithMode(mode));
}

void StageMap::gotoPrologue(bool byClick) {
  auto* scene = whole([] { return StagePrologueScene::create(); });
  if (!scene) return leaveForDamagedFiles();
  director().replaceScene(scene);
  *StageSelectLayer::s_lastPlayedBigIndex = 1;
  scene->setByClick(byClick);
}

void StageMap::gotoDiffucultySelectScene() {
  director().replaceScene(DifficultySelectScene::create());
  AudioManager::getSharedInstance()->stopBackgroundMusic();
}

void StageMap::gotoEndStage() {
  director().replaceScene(StageEndScene::create());
}

}  // namespace game
