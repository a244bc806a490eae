#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/services/ShareManager.h"
#include "game/widgets/MyButton.h"

namespace game {

class GameObject;
class HintGame;
class HintPages;
class MyLabelTTF;
class Ribbon;
class Veil;

/// The hint panel. It gives up a stage's hint pages only for a mini-game won or a share made, and forgets
/// that when it closes: a hidden layer is never shown again, but replaced.
class PromptLayer : public Layer, public ShareDelegate {
 public:
  using Callback = std::function<void()>;
  enum class Mode { Code = 4, Encourage = 5, Pong = 6 };

  static PromptLayer* createWithStageIndex(int big, int small);
  ~PromptLayer() override;

  void show();
  void hide();
  /// The stage stands still for as long as this holds.
  bool isShowing() const { return showing_; }
  void setOnShowFunc(Callback function) { onShow_ = std::move(function); }
  void setOnHideFunc(Callback function) { onHide_ = std::move(function); }
  void setNoClickedFunc(Callback function) { noClicked_ = std::move(function); }
  void backClicked();
  void shareComplete(bool ok) override;

  // For the mini-games.

  /// Unlocks the hint pages.
  void win();
  /// Offers another try.
  void failed();
  bool hasWon() const { return won_; }
  bool hasFailed() const { return failed_; }
  /// The panel's visual centre line, in its own space.
  float centreX() const;
  GameObject* getTron() const { return tron_; }

  Mode getMode() const { return mode_; }
  /// Null until the offer has been taken.
  HintGame* getGame() const { return game_; }
  /// Null until the hint is unlocked.
  HintPages* getPromptContentLayer() const { return pages_; }
  GameObject* getMainFrame() const { return mainFrame_; }
  MyButton* getYesBtn() const { return yesBtn_; }
  MyButton* getNoBtn() const { return noBtn_; }
  MyButton* getShareBtn() const { return shareBtn_; }
  MyButton* getBackBtn() const { return backBtn_; }
  MyButton* getRestartBtn() const { return restartBtn_; }
  Node* getBubble() const { return bubble_; }

 private:
  void initWithStageIndex(int big, int small);
  void initMode();
  void initBKG();
  void initMainFrame();
  void initContent();
  void initBubble();
  void initBtns();
  void initShareBadge();
  void initWin32Keyboard();
  void doInShowEnd();
  void yesClicked();
  void restartClicked() { yesClicked(); }
  void shareClicked();
  void showShareLimit();
  void closeShareLimit();
  void leaveOnlyBackBtn();
  void removePages();
  HintGame* makeGame();
  std::string getPromptImageFileName(int page) const;
  int getPromptImageFileNamesCount() const;
  std::vector<std::string> getPromptImageFileNames() const;

  int big_ = 1;
  int small_ = 1;
  Mode mode_ = Mode::Code;
  Ref<Veil> blackLayer_;
  Ref<GameObject> mainFrame_;
  Ref<Ribbon> ribbon_;
  Ref<Layer> descLayer_;
  Ref<GameObject> tron_;
  Ref<MyLabelTTF> descLbl_;
  Ref<Node> bubble_;
  Ref<Node> dialogWhiteLayer_;
  Ref<MyButton> yesBtn_;
  Ref<MyButton> noBtn_;
  Ref<MyButton> shareBtn_;
  Ref<MyButton> backBtn_;
  Ref<MyButton> restartBtn_;
  Ref<HintGame> game_;
  Ref<HintPages> pages_;
  Callback onShow_;
  Callback onHide_;
  Callback noClicked_;
  bool showing_ = false;
  bool failed_ = false;
  bool won_ = false;
};

}  // namespace game
