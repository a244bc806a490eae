#pragma once

#include "game/Prelude.h"
#include "game/util/WorkflowManager.h"

namespace game {

/// The maker's logo, which cannot be hurried. The prologue follows until the title has once been reached.
class SplashScene : public Scene {
 public:
  static SplashScene* create() { return make<SplashScene>(); }
  bool init() override;

 private:
  void showQuorvaneLogo();
  static void gotoNextScene();

  WorkflowManager workflow_;
};

}  // namespace game
