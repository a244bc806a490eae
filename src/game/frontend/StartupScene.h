#pragma once

#include "game/Prelude.h"
#include "game/stage/StageMap.h"
#include "game/util/WorkflowManager.h"

namespace engine {
class TileMap;
}

namespace game {

class CornerButtons;
class ModalLayer;
class PanelLayer;
class TitleFrame;

/// The title and main menu. One of three layers hangs over its landscape at a time, and its two dialogs open
/// over any of them. It is built anew at every return.
class StartupScene : public Scene {
 public:
  enum class MenuLayer { Title = 5, StageSelect = 6, Achievements = 7 };

  static StartupScene* createWithMode(StartupMode mode);

  /// During another switch, this one is tried again a little later.
  void switchLayerTo(MenuLayer target, bool animated = true);
  /// Over whatever shows, until the player has read it. The title says it by itself, once a launch, when a
  /// file that it needs does not load.
  void tellFilesAreDamaged();

 private:
  bool hasIntro() const { return mode_ == StartupMode::WithIntro; }

  void initWithMode(StartupMode mode);
  void initBKG();
  void initBackKeyBoadEvent();
  void initMap();
  void addLawn(TileMap* map);
  void addCloud(int picture, Vec2 corner);
  void initTitleFrame();
  void initSettingButtons();
  void initPlayerAndSlime();

  void showMainGUI();
  void showTitleFrame();
  void showSettingBtns();
  void showTitleWords();
  void showStackedStageSelectLayer();

  void hideCurrentLayer(bool animated);
  void toLayer(MenuLayer layer, bool animated);
  void showStageSelectLayer(bool animated);
  void showAchieveLayer();
  void showRateUsLayer();
  PanelLayer* addPanel(PanelLayer* panel);
  ModalLayer* addDialog(ModalLayer* dialog);

  void startClicked();
  void aboutClicked();
  void backKeyReleased();
  void checkIfNeedShowRateUsDialogOnLaunch();
  void noticeLostPieces();

  StartupMode mode_ = StartupMode::Plain;
  WorkflowManager guiWorkflow_;
  Ref<TitleFrame> titleFrame_;
  Ref<CornerButtons> cornerButtons_;
  // These five are made when they are first needed.
  Ref<PanelLayer> stageSelectLayer_;
  Ref<PanelLayer> achieveLayer_;
  Ref<ModalLayer> aboutLayer_;
  Ref<ModalLayer> rateUsLayer_;
  Ref<ModalLayer> damagedFilesLayer_;
  MenuLayer currentLayer_ = MenuLayer::Title;
  bool isSwitching_ = false;
  int knownLosses_ = 0;  // The assets' count of losses, the last time that the title looked.
};

}  // namespace game
