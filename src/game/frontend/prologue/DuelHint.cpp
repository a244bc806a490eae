/*
 * Runs a hint on the duel set: a button that wiggles when shown, and a finger that, once it is
 * tapped, twice slides along a health bar from its full-width end to its zero end.
 */
#include "game/frontend/prologue/DuelHint.h"

#include "game/frontend/prologue/DuelSet.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/Finger.h"

namespace game {

DuelHint::DuelHint(Node* set, TimeBox* timeBox)
    : timeBox_(timeBox),
      promptBtn_(makeSmallButton(localized("PROLOGUE_SHOW_PROMPT"), [this] { beginPrompt(); })),
      finger_(addFinger(set, DuelSet::kFingerZ, {})) {
  promptBtn_->setRightTopPostion({visibleSize().width - 4, visibleSize().height - 4});
  set->addChild(promptBtn_, DuelSet::kButtonZ);
  hidePromptBtn();
  finger_->setVisible(false);
}

void DuelHint::showPromptBtn() {
  promptBtn_->setVisible(true);
  promptBtn_->run(
      sequence(delay(0.5f), rotateTo(0, 10), delay(0.8f), rotateTo(0, -10), delay(0.8f), rotateTo(0, 0)));
}

void DuelHint::beginPrompt() {
  // A tap during a demo stops here, before the flag below is spent, so it cannot use up the first
  // demo.
  if (finger_->hasActions()) return;
  // The exchange yields true once: the first demo is on the hero's bar, later ones on the
  // monster's.
  const BloodBar* bar = timeBox_->bar(std::exchange(isFirstDemo_, false) ? Side::Hero : Side::Monster);
  const Action demo = sequence(appear(), place(bar->pointAt(bar->width())), delay(0.3f),
                               moveTo(1, bar->pointAt(0)), delay(0.3f), vanish(), delay(0.8f));
  finger_->run(repeat(demo, 2));
}

}  // namespace game
