/*
 * Builds the title screen, brings its menu in step by step, and then moves between the title, the
 * stage selection and the achievements. All such moves go through switchLayerTo, which hides the
 * old layer, records the new one and shows it after a pause. Panels and dialogs are made at their
 * first use and kept for the life of the scene. Dialogs lie above the layers without changing
 * currentLayer_, so the back key has to look at them first. What may happen once a launch is held
 * in PerLaunch flags, because the scene itself does not outlive a visit.
 */
#include "game/frontend/StartupScene.h"

#include "engine/core/Director.h"
#include "engine/scene/TileMap.h"
#include "engine/storage/Assets.h"
#include "game/frontend/AboutLayer.h"
#include "game/frontend/AchieveLayer.h"
#include "game/frontend/DamagedFilesLayer.h"
#include "game/frontend/RateUsLayer.h"
#include "game/frontend/StageSelectLayer.h"
#include "game/frontend/title/CornerButtons.h"
#include "game/frontend/title/TitleFrame.h"
#include "game/frontend/title/TitleShow.h"
#include "game/services/AudioManager.h"
#include "game/services/BridgeManager.h"
#include "game/services/UserDefaultManager.h"
#include "game/util/BackKey.h"
#include "game/util/MiscUtil.h"
#include "game/util/Planting.h"
#include "game/util/StringUtil.h"

namespace game {
namespace {

enum Z { kPaperZ = 1, kMapZ = 10, kCloudZ, kMenuZ = 30, kShowZ = 34, kPanelZ = 100, kDialogZ, kWarningZ };

void remember(std::string_view key) {
  UserDefaultManager::setBoolForKey(key, true);
  settings().flush();
}

/// The props of the lawn, by the tile on which each begins. The lawn's top is at tile 5.
constexpr struct {
  // A tile is 24 wide, so the fence at tile 6 begins 144 from the map's left edge.
  std::string_view picture;
  float tile;
} kLawnProps[] = {{"Startup_tree.png", 1},     {"Startup_fence.png", 6}, {"Startup_flowers.png", 10},
                  {"Startup_flowers.png", 35}, {"Startup_bush.png", 37}, {"Startup_tree.png", 41}};
constexpr float kTile = 24;
constexpr float kLawnTop = 5 * kTile;

void addLaunchCount() {
  // The flag starts out false, and the exchange sets it while returning the old value, so a later
  // title of the same launch leaves here.
  static PerLaunch<bool> isCounted;
  if (std::exchange(*isCounted, true)) return;
  UserDefaultManager::addOneForKey(keys::kLaunchCount);
  settings().flush();
}

}  // namespace

StartupScene* StartupScene::createWithMode(StartupMode mode) {
  auto* scene = make<StartupScene>();
  scene->initWithMode(mode);
  return scene;
}

void StartupScene::initWithMode(StartupMode mode) {
  // Taken before anything is built, so that a loss during the building differs from it and is
  // noticed at the end.
  knownLosses_ = assets().lossCount();
  mode_ = mode;
  remember(keys::kTitleWasReached);
  addLaunchCount();
  initBKG();
  initBackKeyBoadEvent();
  initMap();
  initTitleFrame();
  initSettingButtons();
  // The steps of the entrance use the title frame and the corner buttons, so both must exist by
  // now.
  showMainGUI();
  initPlayerAndSlime();
  checkIfNeedShowRateUsDialogOnLaunch();
  noticeLostPieces();
  schedule<&StartupScene::noticeLostPieces>();
}

// The set.

void StartupScene::initBKG() {
  addChild(ColorLayer::create(kWhite), kPaperZ);
  AudioManager::getSharedInstance()->playBackgroundMusic("Audio_bgm_into_the_castle.mp3");
}

void StartupScene::initMap() {
  // Without the map there is no lawn and none of its props, but the pipe and the clouds still
  // appear.
  if (auto* map = TileMap::create("TMX_startup.tmx")) addLawn(map);

  auto* pipe = GameObject::create("Pipe_low.png", this, kMapZ);
  pipe->setScaleY(-1);
  pipe->setLeftBottomPostion({8, height() - 90});

  addCloud(0, {0, 305});
  addCloud(MiscUtil::getRandom(1, 2), {225, 260});
  addCloud(MiscUtil::getRandom(2, 3), {660, 300});
}

void StartupScene::addLawn(TileMap* map) {
  // Centres the map; if it is wider than the screen, x is negative and both sides are cut alike.
  // The props are placed from this x, so it must be set before them.
  map->setX((width() - map->width()) / 2);
  addChild(map, kMapZ);
  const Span screen[] = {{0, width()}};
  for (const auto& [picture, tile] : kLawnProps) {
    plantUncut(GameObject::create(picture, this, kMapZ), {map->x() + tile * kTile, kLawnTop}, screen);
  }
}

void StartupScene::addCloud(int picture, Vec2 corner) {
  auto* cloud = GameObject::create(fillIn("Cloud_%d.png", picture), this, kCloudZ);
  cloud->setLeftBottomPostion(corner);
  // One round takes 35 seconds: 16 to the right, a rest of 3, and 16 back to where it began.
  cloud->run(forever(sequence(moveBy(16, {100, 0}), delay(3), moveBy(16, {-100, 0}))));
}

void StartupScene::initTitleFrame() {
  titleFrame_ = make<TitleFrame>(hasIntro());
  titleFrame_->getStartBtn()->setClickedFunc([this] { startClicked(); });
  addChild(titleFrame_, kMenuZ);
}

void StartupScene::initSettingButtons() {
  cornerButtons_ = make<CornerButtons>();
  cornerButtons_->achievementsClicked = [this] { switchLayerTo(MenuLayer::Achievements); };
  cornerButtons_->aboutClicked = [this] { aboutClicked(); };
  addChild(cornerButtons_, kMenuZ);
}

void StartupScene::initPlayerAndSlime() {
  auto* show = make<TitleShow>();
  addChild(show, kShowZ);
  if (hasIntro()) {
    show->beginIntro(titleFrame_);
  } else {
    show->beginRandomAnim();
  }
}

// The menu's entrance.

void StartupScene::showMainGUI() {
  // Each step but the last must call next, or the rest of the menu would not come in. With the
  // intro, the first step holds the others back for 0.4 seconds while the frame bounces in.
  guiWorkflow_.addWork([this] { showTitleFrame(); });
  guiWorkflow_.addWork([this] { showSettingBtns(); });
  guiWorkflow_.addWork([this] { showTitleWords(); });
  guiWorkflow_.addWork([this] { showStackedStageSelectLayer(); });
  guiWorkflow_.begin();
}

void StartupScene::showTitleFrame() {
  if (!hasIntro()) return guiWorkflow_.next();
  titleFrame_->bounceIn();
  playEffect("Audio_menu_show.mp3");
  run(sequence(delay(0.4f), guiWorkflow_.nextAction()));
}

void StartupScene::showSettingBtns() {
  cornerButtons_->show(hasIntro());
  guiWorkflow_.next();
}

void StartupScene::showTitleWords() {
  titleFrame_->showWords(hasIntro());
  guiWorkflow_.next();
}

void StartupScene::showStackedStageSelectLayer() {
  if (mode_ == StartupMode::StageSelect) switchLayerTo(MenuLayer::StageSelect, false);
}

// Layers and dialogs.

void StartupScene::switchLayerTo(MenuLayer target, bool animated) {
  if (target == currentLayer_) return;
  // The wait is longer than the second for which a switch lasts, so the running one is over by the
  // next try. The try starts from the top, and does nothing if the target is the current layer by
  // then.
  if (isSwitching_) return after(1.1f, [=, this] { switchLayerTo(target, animated); });
  hideCurrentLayer(animated);
  // Set before the new layer shows, so a back key pressed during the pause already acts on the
  // target.
  currentLayer_ = target;
  if (!animated) return toLayer(target, false);
  isSwitching_ = true;
  after(0.5f, [=, this] { toLayer(target, true); });
  // The flag must outlast the half second before toLayer. Until then a panel opened for the first
  // time does not exist, and another switch would make hideCurrentLayer call hide on null.
  after(1, [this] { isSwitching_ = false; });
}

void StartupScene::hideCurrentLayer(bool animated) {
  switch (currentLayer_) {
    case MenuLayer::Title:
      return titleFrame_->hideTitleFrame(animated);
    case MenuLayer::StageSelect:
      return stageSelectLayer_->hide();
    case MenuLayer::Achievements:
      return achieveLayer_->hide();
  }
}

void StartupScene::toLayer(MenuLayer layer, bool animated) {
  switch (layer) {
    case MenuLayer::Title:
      return titleFrame_->dropTitleOnly();
    case MenuLayer::StageSelect:
      return showStageSelectLayer(animated);
    case MenuLayer::Achievements:
      return showAchieveLayer();
  }
}

void StartupScene::showStageSelectLayer(bool animated) {
  if (!stageSelectLayer_) stageSelectLayer_ = addPanel(StageSelectLayer::create());
  stageSelectLayer_->show(animated);
}

void StartupScene::showAchieveLayer() {
  if (!achieveLayer_) achieveLayer_ = addPanel(AchieveLayer::create());
  achieveLayer_->show();
}

void StartupScene::showRateUsLayer() {
  if (!rateUsLayer_) rateUsLayer_ = addDialog(RateUsLayer::create());
  rateUsLayer_->show();
}

PanelLayer* StartupScene::addPanel(PanelLayer* panel) {
  panel->getBackBtn()->setClickedFunc([this, panel] {
    // While the panel is not showing, a press on its button is ignored.
    if (panel->isShowing()) switchLayerTo(MenuLayer::Title);
  });
  addChild(panel, kPanelZ);
  return panel;
}

ModalLayer* StartupScene::addDialog(ModalLayer* dialog) {
  addChild(dialog, kDialogZ);
  return dialog;
}

// Can be called from outside as well. It leaves the once-a-launch flag alone, so the title may
// still speak up by itself about a later loss.
void StartupScene::tellFilesAreDamaged() {
  if (!damagedFilesLayer_) {
    damagedFilesLayer_ = DamagedFilesLayer::create();
    addChild(damagedFilesLayer_, kWarningZ);
  }
  damagedFilesLayer_->show();
  knownLosses_ = assets().lossCount();  // The player has been told of those.
}

// The title goes on without what it lacks, but says so: once a launch, or every return to the title would say
// it again.
void StartupScene::noticeLostPieces() {
  if (assets().lossCount() == knownLosses_) return;
  static PerLaunch<bool> isTold;
  // Once the flag is set, later losses are just taken into the count, and the comparison above is
  // equal again.
  if (!std::exchange(*isTold, true)) return tellFilesAreDamaged();
  knownLosses_ = assets().lossCount();
}

// Buttons and keys.

void StartupScene::aboutClicked() {
  if (!aboutLayer_) aboutLayer_ = addDialog(AboutLayer::create());
  aboutLayer_->show();
}

void StartupScene::startClicked() {
  // The setting is kept on disk, so the difficulty selection comes at the first press, and later
  // presses open the stage selection.
  if (UserDefaultManager::getBoolForKey(keys::kStartWasPressed)) return switchLayerTo(MenuLayer::StageSelect);
  remember(keys::kStartWasPressed);
  StageMap::gotoDiffucultySelectScene();
}

void StartupScene::initBackKeyBoadEvent() {
  listenForBackKey(this, [this] { backKeyReleased(); });
}

void StartupScene::backKeyReleased() {
  // One press closes one dialog, beginning with the warning, which lies on top. A dialog that was
  // not needed yet is null. With none showing, the key leads back to the title, and from the title
  // out of the game.
  for (ModalLayer* dialog : {damagedFilesLayer_.get(), aboutLayer_.get(), rateUsLayer_.get()}) {
    if (!dialog || !dialog->isShowing()) continue;
    dialog->hide();
    return playEffect(MyButton::DEFAULT_CLICK_SOUND);
  }
  if (currentLayer_ != MenuLayer::Title) return switchLayerTo(MenuLayer::Title);
  BridgeManager::doBeforeKillProcess();
  director().end();
}

void StartupScene::checkIfNeedShowRateUsDialogOnLaunch() {
  static PerLaunch<bool> isChecked;
  // The exchange comes first, so the one check of the launch is used up even when the dialog is
  // not due.
  if (!std::exchange(*isChecked, true) && RateUsLayer::isDue()) showRateUsLayer();
}

}  // namespace game
