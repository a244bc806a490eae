#pragma once

#include <optional>

#include "game/frontend/prologue/DuelSet.h"
#include "game/frontend/prologue/PrologueFilm.h"
#include "game/stage/BaseStageLayer.h"
#include "game/stages/common/Cinema.h"
#include "game/util/WorkflowManager.h"

namespace game {

/// The prologue's script: the film, the quarrel, the duel, and the gift that starts the game.
class StagePrologueLayer : public BaseStageLayer {
 public:
  static StagePrologueLayer* create() { return make<StagePrologueLayer>(); }
  void initStageWithoutPhysics() override;

 private:
  static bool canShowFBIWarningInfo();

  void beginDual();
  void showSkipBtn();
  void skipBtnClickded();

  void beginDialog();
  void addLines(std::string_view keyPattern, std::initializer_list<Side> speakers);
  void dispatchDialogInfo(std::string_view text, Side speaker);
  void beginFight();
  void showGetGameMessageBox();
  void heroWalkAway();
  void fallDark();
  void showFocus();
  void endFocus();
  static void gotoStartup();

  WorkflowManager mainFlow_;
  WorkflowManager dialogFlow_;
  std::optional<PrologueFilm> film_;
  std::optional<CinemaDialog> dialog_;
  Ref<DuelSet> dualLayer_;
  Ref<MyButton> skipBtn_;
  /// The stencil of the spotlight on the king.
  Ref<GameObject> drawNode_;
  int skipCount_ = 0;
  bool isDark_ = false;
};

}  // namespace game
