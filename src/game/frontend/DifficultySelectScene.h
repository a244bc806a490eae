#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/util/WorkflowManager.h"

namespace game {

class ChoiceMenu;
class MyButton;
class MyLabelTTF;

/// A choice of three difficulties, two of which break when pressed. The third pretends to generate the game,
/// and leads into stage 1-1.
class DifficultySelectScene : public Scene {
 public:
  static DifficultySelectScene* create() { return make<DifficultySelectScene>(); }
  bool init() override;

 private:
  void initBKG();
  void initFrame();
  void initContent();
  void initBackKeyBoadEvent();
  void fakeBtnClicked(MyButton* button);
  void easyClicked();

  void showGenerateProcess();
  void showCommonInfo(int index);
  void addInfoLine(std::string_view text);
  void refreshSyncLbl();
  void finishInfoLine();
  void gotoStage1_1Inner();

  Ref<ChoiceMenu> frame_;
  Ref<MyButton> easyBtn_;
  /// The console line that counts.
  Ref<MyLabelTTF> syncLbl_;
  WorkflowManager infoWorkflow_;
  std::vector<Ref<MyLabelTTF>> infoLines_;
  int counter_ = 0;
};

}  // namespace game
