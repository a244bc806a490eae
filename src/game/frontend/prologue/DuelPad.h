#pragma once

#include "game/frontend/prologue/Missile.h"

namespace game {

/// The wheel on which the player picks. It is hidden until it is opened, and again after a pick.
class DuelPad : public Sprite {
 public:
  using PickedFunc = std::function<void(Pick)>;

  explicit DuelPad(PickedFunc picked);
  bool init() override;

  /// Spins out of the hero's hand to `place`.
  void open(Vec2 place, float seconds);

 private:
  void addButton(Pick pick, Vec2 place);
  void showPadButtons(float seconds);

  PickedFunc picked_;
};

}  // namespace game
