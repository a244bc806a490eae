#pragma once

#include <string>

#include "game/Prelude.h"
#include "game/services/SettingsKeys.h"

namespace game {

class BaseStageLayer;
class MyDialog;
class NavigationLayer;
class OptionLayer;
class PromptLayer;
class RestartLayer;
class TransitionLayer;
class WinLayer;

/// What every failure costs.
inline constexpr int kIQPerFailure = 50;
/// The backdrop of the dark stages and rooms.
inline constexpr Color kDarkBackground{50, 50, 50};

/// One visit to a stage. It builds each attempt anew, and keeps what outlives one: the IQ, the result
/// screens, and whatever a stage's own scene adds.
class BaseStageScene : public Scene {
 public:
  /// The order of the scene's children.
  enum Depth : int {
    kBackgroundZ = 0,
    kStageZ = 10,
    kControlsZ = 20,
    kPromptZ = 30,
    kResultZ = 40,
    kBackDialogZ = 50,
    kTransitionZ = 100,
  };

  /// Builds an attempt; `restart` runs it again. It fails if the stage's map does not load. Should a file
  /// that the visit needs fail to load later, in a restart or in play, the stage is left for stage select.
  bool init() override;
  virtual void restart();
  /// Leaves the stage.
  virtual void back();
  /// The books of a lost or won attempt, and its result screen. The stage layer calls these.
  void gotoFail();
  void gotoWin();

  /// The numbers read 1 and 1 while the first attempt is being built.
  void setLevel(int big, int small);
  int getBigLevel() const { return bigLevel_; }
  int getSmallLevel() const { return smallLevel_; }
  int getCurrentIQ() const { return currentIQ_; }
  void setCurrentIQ(int iq) { currentIQ_ = iq; }

  ColorLayer* getBackground() const { return background_; }
  BaseStageLayer* getStageLayer() const { return stageLayer_; }
  OptionLayer* getOptionLayer() const { return optionLayer_; }
  /// These are null until they are first needed, and the curtain again once it has gone.
  PromptLayer* getPromptLayer() const { return promptLayer_; }
  RestartLayer* getRestartLayer() const { return restartLayer_; }
  WinLayer* getWinLayer() const { return winLayer_; }
  TransitionLayer* getTransitionLayer() const { return transitionLayer_; }
  MyDialog* getBackDialog() const { return backDialog_; }
  bool isPromptShowing() const;

  /// For a stage that has taken the bar into its own world.
  void setOptionLayer(OptionLayer* layer);
  /// Takes the curtain away without telling the stage.
  void removeTransitionLayer();

  /// The music comes from the level's table, not from here.
  virtual std::string getBGMFileName() const { return {}; }

  bool needTransitionOnRestart = false;
  /// The next back key asks first.
  bool backDialogArmed = true;
  bool ignoreNextPromptClick = false;

 protected:
  virtual BaseStageLayer* makeMainStageLayer() = 0;
  virtual Color getBackgoundColor() const { return kWhite; }
  virtual bool needTransition() const { return true; }
  virtual TransitionLayer* makeTransitionLayer();
  virtual void playBGM() {}
  virtual void initMainStage();
  virtual void removeLayer();

  /// Takes `layer` out of the scene, if there is one, and forgets it.
  template <class T>
  static void discard(Ref<T>& layer) {
    if (layer) layer->removeFromParent();
    layer = nullptr;
  }

 private:
  void initBackgound();
  void initOptionLayer();
  void initTransitionLayer();
  void initAfterTransition();

  void showRestartLayer();
  void showWinLayer();
  void addResultLayer(NavigationLayer* layer, std::function<void()> mainClicked);
  void gotoNext();
  void replay() {}
  void saveProgess();
  void saveFailure() const;

  void promptClicked();
  void backClicked() { back(); }
  void showPromptLayer();
  void initPromptLayer();

  void initBackKeyBoadEvent();
  void backKeyReleased();
  void showBackDialog();
  void leaveIfAPieceIsLost();

  Ref<ColorLayer> background_;
  Ref<BaseStageLayer> stageLayer_;
  Ref<OptionLayer> optionLayer_;
  Ref<PromptLayer> promptLayer_;
  Ref<RestartLayer> restartLayer_;
  Ref<WinLayer> winLayer_;
  Ref<TransitionLayer> transitionLayer_;
  Ref<MyDialog> backDialog_;
  bool inRestart_ = false;
  int knownLosses_ = 0;  // The assets' count of losses when the visit began.
  int currentIQ_ = kStartingIQ;
  int bigLevel_ = 1;
  int smallLevel_ = 1;
};

/// What every stage's scene shares: `Base` is the kind of scene, and `StageLayer` the layer of its attempts.
template <class Base, class StageLayer>
class StageScene : public Base {
 public:
  std::string getBGMFileName() const override { return "Audio_bgm_aquatic_circus.mp3"; }

 protected:
  BaseStageLayer* makeMainStageLayer() override { return StageLayer::create(); }
};

}  // namespace game
