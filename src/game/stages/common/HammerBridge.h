#pragma once

#include "game/stages/common/TrapStageLayer.h"
#include "game/widgets/MyButton.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {

/// A hammer button that takes the place of the pad. A plank grows while it is held and topples when it is let
/// go; then the hero walks on by himself, bridge or no bridge. It must live as long as its stage.
class HammerBridge {
 public:
  struct Plan {
    /// The height of the ground on both sides.
    float deckY;
    /// A plank that outgrows this starts again.
    float longest;
    bool notStandable = false;
  };
  struct Gap {
    float edgeColumn;
    /// The spans that fit, in pixels.
    float minimum;
    float maximum;
  };

  HammerBridge(TrapStageLayer& stage, Plan plan, Gap gap);
  HammerBridge(const HammerBridge&) = delete;
  HammerBridge& operator=(const HammerBridge&) = delete;

  /// The stage calls this once a frame.
  void updateHammer();
  /// Stops the hero and offers the hammer again. The old plank stays where it is.
  void setArrviedState(Gap next);
  /// The plank gives way with that movement.
  void collapse(Action turn);

  /// How far the plank reaches beyond the edge.
  float span() const;
  bool isTooShort() const { return tooShort_; }
  bool wasEverTooLong() const { return tooLong_; }
  /// What the hero walks on; null until the plank lies flat.
  GameObject* getCurrentBoard() const { return currentBoard_; }

 private:
  enum class Hammer { Held = 0, Idle = 1, Released = 2 };
  static constexpr float kShortest = 30;

  void touchHammerButton(TouchPhase phase);
  void grow();
  void bridgeRotate();
  void addBoard();

  TrapStageLayer& stage_;
  Plan plan_;
  Gap gap_;
  Ref<MyButton> hammerBtn_;
  Ref<MyScale9Sprite> bridge_;
  Ref<GameObject> currentBoard_;
  Hammer hammer_ = Hammer::Idle;
  float length_ = kShortest;
  bool tooShort_ = false;
  bool tooLong_ = false;
};

}  // namespace game
