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
  void initBKG();
  void showQuorvaneLogo();
  /// The place for a publisher's logo. There is none, so it takes no time.
  void showSecondLogo() { workflow_.next(); }
  /// The way on for a platform that has shown the logo itself while the game was loading.
  void gotoGame() { gotoNextScene(); }
  static void gotoNextScene();

  WorkflowManager workflow_;
};

}  // namespace game
