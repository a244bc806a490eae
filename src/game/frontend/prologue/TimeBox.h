#pragma once

#include "game/frontend/prologue/BloodBar.h"
#include "game/services/SettingsKeys.h"
#include "game/widgets/MyButton.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {

/// The duel's clock, with a health bar on either side. While the hero is dead it shows his IQ, and a restart
/// button hangs from it.
class TimeBox : public Sprite {
 public:
  bool init() override;

  /// Runs `then` when it has come to rest.
  void dropIn(Action then);
  void stretchBloodBar(std::function<void()> stretched);
  BloodBar* bar(Side side) const { return side == Side::Hero ? leftBloodBar_ : rightBloodBar_; }
  void heroBloodBarShake();

  void showTime(int ticksLeft);
  /// Takes the clock's place, and counts down to `iq` from what it showed last.
  void showIQ(int iq);
  void hideIQ();

  void showRestartBtn(std::string_view title, std::function<void()> clicked);
  void hideRestartBtn();

 private:
  void addIQPanel();
  float getBloodBarMaxLength() const { return (visibleSize().width - width() - 50) / 2; }
  void stretchBloodBarInSchedule(float dt);
  void updateIQ();

  Ref<BloodBar> leftBloodBar_;
  Ref<BloodBar> rightBloodBar_;
  Ref<MyLabelTTF> timeLbl_;
  Ref<Node> iqPanel_;
  Ref<MyLabelTTF> iqValue_;
  Ref<Sprite> restartBtnChain_;
  Ref<MyButton> restartBtn_;
  std::function<void()> stretched_;
  int displayedIQ_ = kStartingIQ;
  int targetIQ_ = kStartingIQ;
};

}  // namespace game
