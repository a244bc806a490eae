#pragma once

#include "game/stages/common/TrapStageLayer.h"

// Air mail: a slime that flies along the top of the screen, and the crates that it drops.

namespace game {

/// Where it flies is up to the stage.
GameObject* addCloudSlime(TrapStageLayer& stage);

/// A crate under a parachute. The hero passes through it; the stage says what catching it does.
class Goods : public GameObject {
 public:
  /// Lets one go beneath `slime`, with `content` on its side and `kind` as its stage tag.
  static Goods* drop(TrapStageLayer& stage, const Node* slime, int kind, Node* content);
  bool init() override;

  void foldParachute() { parachute_->setVisible(false); }

 private:
  void initParachute();

  Ref<GameObject> parachute_;
};

}  // namespace game
