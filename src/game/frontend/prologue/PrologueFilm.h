#pragma once

#include "game/widgets/MyLayerColor.h"

namespace game {

/// The title cards and the two shots that come before the duel. Each begins and ends in black.
class PrologueFilm {
 public:
  /// It is shown on `screen`, which must outlive it. `cut` runs at the end of each card or shot.
  PrologueFilm(Node* screen, Action cut);

  void showBestWithHeadphoneInfo(float seconds);
  void showWarningInfo(float seconds);
  /// The king, far off, between the hero's boots.
  void showAnim1();
  void showRatingSystem();
  /// The two faces in a split screen.
  void showAnim2();
  void showQuorvaneLogo();

  /// Uncovers whatever is on the screen.
  void fadeFromBlack(float seconds);

 private:
  MyLayerColor* addCard();
  void playCard(MyLayerColor* card, float fadeInTime, float holdTime);
  Node* addShot(int z);
  void playShot(Node* shot, float fadeFromBlackTime, float holdTime, float fadeToBlackTime);

  Node* screen_;
  Action cut_;
  Ref<MyLayerColor> blackFadeLayer_;
};

}  // namespace game
