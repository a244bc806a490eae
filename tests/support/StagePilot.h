#pragma once

#include "game/stage/PlatformStageLayer.h"
#include "game/stage/PlatformStageScene.h"
#include "game/stage/StageMap.h"
#include "support/Pilot.h"

namespace game {

/// A pilot who knows how to steer the hero, by the keyboard. Places are map pixels, and an `x` is the hero's
/// middle. Whatever waits for the hero fails at once if he dies.
class StagePilot : public Pilot {
 public:
  /// Launches the game, and leaves it where it opens.
  explicit StagePilot(PilotOptions options = {}, Caller caller = Caller::current());
  /// Launches the game and opens that stage, with its curtain still closed.
  explicit StagePilot(StageIndex stage, PilotOptions options = {}, Caller caller = Caller::current());

  // What there is to see. These change with every restart.

  BaseStageScene* stageScene() const { return scene<BaseStageScene>(); }
  template <class T = PlatformStageLayer>
  T* stage() const {
    return stageScene() ? dynamic_cast<T*>(stageScene()->getStageLayer()) : nullptr;
  }
  Player* hero() const { return stage() ? stage()->getPlayer() : nullptr; }
  /// Whether he could jump now.
  bool isStanding() const { return hero()->state == Creature::State::Ground && hero()->canJump(); }
  /// Where a point of the map is on the screen.
  Vec2 onScreen(Vec2 mapPoint) const { return stage()->getMap()->toWorld(mapPoint); }

  // Steering.

  /// Holds that arrow key, and no other. It takes no time.
  void steer(eDirection direction);
  /// `until`, for a living hero.
  void surviveUntil(const Condition& condition, float limit = 20, Caller caller = Caller::current());
  /// These two leave the key held, so that a jump can follow at full speed.
  void runRightUntil(float x, Caller caller = Caller::current());
  void runLeftUntil(float x, Caller caller = Caller::current());
  /// Runs either way, and stops there.
  void walkTo(float x, Caller caller = Caller::current());
  /// One frame of steering for `x`; he stops within half a step of it. Returns whether he is there.
  bool steerFor(float x);
  /// Steers for `lead` px right of something that moves: nothing in this game carries him along.
  void keepPaceWith(const Node* node, const Condition& done, float lead = 0,
                    Caller caller = Caller::current());
  /// Waits for a foothold and presses the jump key for a frame. The arrow keys stay as they are.
  void jump(Caller caller = Caller::current());
  /// Presses the jump key for a frame, wherever he is: a flap, or a second jump.
  void tapJump();
  void land(Caller caller = Caller::current());
  /// Jumps, steers for `x` in the air, and lands with no key held.
  void jumpTo(float x, Caller caller = Caller::current());
  /// The same without the jump, for a hero who is in the air or about to be.
  void dropTo(float x, Caller caller = Caller::current());
  /// For a hero with wings: steers for `point`, flapping at a human pace whenever he is below it, until he is
  /// there or above it.
  void flyTo(Vec2 point, Caller caller = Caller::current());

  // The stage's course.

  /// Pokes the faces of one that does not go by itself.
  void awaitCurtain(Caller caller = Caller::current());
  /// Waits only until the curtain has cleared the start, for a stage that strikes before it has gone.
  void awaitFirstSight(Caller caller = Caller::current());
  /// Waits for the arrow of a cut scene, and taps to go on.
  void continueDialog(Caller caller = Caller::current());
  /// These two wait until the result screen has settled, and let go of all keys and fingers.
  void awaitWin(float limit = 20, Caller caller = Caller::current());
  void awaitFail(float limit = 20, Caller caller = Caller::current());
  /// Waits for the failure screen, and taps its main button.
  void restart(Caller caller = Caller::current());

 protected:
  std::string situation() const override;

 private:
  bool isWinShowing() const;
  bool isFailShowing() const;
  void awaitResult(float limit, Caller caller);
};

/// The way through a stage, from its entry to its win screen, by input alone.
struct Walkthrough {
  /// A static object of this type adds a walkthrough to `all`.
  struct Registration {
    Registration(StageIndex stage, void (*play)(StagePilot&));
  };

  /// In the order of the stages.
  static const std::vector<Walkthrough>& all();
  /// "Stage2_4".
  std::string name() const;

  StageIndex stage;
  void (*play)(StagePilot&);
};

}  // namespace game
