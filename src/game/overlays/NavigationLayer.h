#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/services/SettingsKeys.h"
#include "game/widgets/MyButton.h"

namespace game {

class GameObject;
class MyLabelTTF;
class Ribbon;
class Veil;

/// What the two result screens share: a panel with a title, a medal with the IQ, a poem, and the main, home
/// and share buttons. A scene makes each screen once, and shows it as often as it is needed.
class NavigationLayer : public Layer {
 public:
  using Callback = std::function<void()>;

  bool init() override;

  virtual void show();
  void hide();
  bool isShowing() const { return showing_; }

  void setCurrentIQ(int iq) { currentIQ_ = iq; }
  int getCurrentIQ() const { return currentIQ_; }
  void setMainBtnClickedFunc(Callback function) { mainBtnClicked_ = std::move(function); }
  void setShareClickedFunc(Callback function) { shareClicked_ = std::move(function); }
  void setReplayClickedFunc(Callback function) { replayClicked_ = std::move(function); }
  void setHomeClickedFunc(Callback function) { homeClicked_ = std::move(function); }

  /// All but sharing hide the screen first.
  void mainBtnClicked() { leaveBy(mainBtnClicked_); }
  void homeClicked() { leaveBy(homeClicked_); }
  void replayClicked() { leaveBy(replayClicked_); }
  void shareClicked();

  GameObject* getMainFrame() const { return mainFrame_; }
  Ribbon* getRibbon() const { return ribbon_; }
  MyLabelTTF* getIQCountLabel() const { return iqCountLabel_; }
  MyLabelTTF* getLead() const { return lead_; }
  MyLabelTTF* getPoetry() const { return poetry_; }
  MyButton* getMainBtn() const { return mainBtn_; }
  MyButton* getHomeBtn() const { return homeBtn_; }
  MyButton* getShareBtn() const { return shareBtn_; }

 protected:
  /// Localized texts for one showing.
  struct Wording {
    std::string title;
    std::string lead;
    std::string poem;
    std::string mainButton;
  };

  void setWording(const Wording& wording);
  void showIQ(int iq);
  /// Called when the panel has come to rest.
  virtual void doInShowEnd() {}

 private:
  void initBKG();
  void initMainFrame();
  void initContent();
  void initMedal();
  void initPoem();
  void initButtons();
  void initWin32Keyboard();
  GameObject* addPicture(std::string_view file, Vec2 position);
  MyButton* addSmallButton(std::string_view file, float x, Callback clicked);
  void adjustRightContentPosition();
  void setButtonsTouchable(bool touchable);
  void leaveBy(const Callback& callback);

  Ref<Veil> blackLayer_;
  Ref<GameObject> mainFrame_;
  Ref<Ribbon> ribbon_;
  Ref<GameObject> sep_;
  Ref<GameObject> leftQuot_;
  Ref<GameObject> rightQuot_;
  Ref<MyLabelTTF> iqCountLabel_;
  Ref<MyLabelTTF> lead_;
  Ref<MyLabelTTF> poetry_;
  Ref<MyButton> mainBtn_;
  Ref<MyButton> homeBtn_;
  Ref<MyButton> shareBtn_;
  Callback mainBtnClicked_;
  Callback shareClicked_;
  Callback replayClicked_;
  Callback homeClicked_;
  int currentIQ_ = kStartingIQ;
  bool showing_ = false;
};

}  // namespace game
