#pragma once

#include "game/frontend/prologue/TimeBox.h"

namespace game {

/// The duel's hint button, and the finger that shows how to drag a health bar: the wrong one, the first time.
class DuelHint {
 public:
  /// It must live as long as `set`.
  DuelHint(Node* set, TimeBox* timeBox);
  DuelHint(const DuelHint&) = delete;
  DuelHint& operator=(const DuelHint&) = delete;

  void showPromptBtn();
  void hidePromptBtn() { promptBtn_->setVisible(false); }

 private:
  void beginPrompt();

  Ref<TimeBox> timeBox_;
  Ref<MyButton> promptBtn_;
  Ref<Node> finger_;
  bool isFirstDemo_ = true;
};

}  // namespace game
