#pragma once

#include "game/objects/Player.h"

namespace game {

/// A hero who flaps upward whenever the fly input is pressed. Until the pad has a fly button, he is like any
/// other.
class PlayerFly : public Player {
 public:
  static PlayerFly* create() { return make<PlayerFly>(); }

  void updateManually(float dt) override;
  void idle(bool force) override;
  void fly();

  bool isInFlyAction = false;

 protected:
  void initActions() override;

 private:
  void endFlap() { isInFlyAction = false; }

  Action flyAction_;
};

}  // namespace game
