#pragma once

#include <functional>

#include "game/objects/Player.h"
#include "game/objects/Slime.h"
#include "game/widgets/Effects.h"

namespace game {

/// One of the short plays on the title scene's lawn. Its `init` starts the script. Every actor and prop is
/// its child, so nothing is left behind when it is removed. There is no physics and no input.
class Skit : public Layer {
 public:
  /// Called when everything has faded out; it may remove the skit.
  std::function<void()> finished;

 protected:
  /// Where the feet are.
  static constexpr float kHeroGround = 119;
  static constexpr float kSlimeGround = 118;

  float midX() const { return width() / 2; }

  // Casting.

  Player* addHero(float right, int z);
  Slime* addSlime(float left, int z = 40);
  GameObject* addProp(std::string_view picture, Vec2 centre, int z);
  template <class Actor>
  static Actor* fadedIn(Actor* actor) {
    fadeInFromNothing(actor, 1);
    return actor;
  }

  // Steps of a script.

  /// The next part of the script: `cue(&ShieldGag::anim1RunBullet)`.
  template <class Script>
  Action cue(void (Script::*part)()) {
    return call([this, part] { (static_cast<Script*>(this)->*part)(); });
  }
  /// A direction for another actor than the one who runs the script, which does not wait for it.
  static Action tell(Node* actor, Action action);
  /// Whoever runs it keeps the height that he has by then.
  static Action slideTo(float seconds, float x);
  /// `slideTo` with the legs moving.
  template <class Actor>
  static Action walkTo(Actor* actor, float seconds, float x) {
    return sequence(tell(actor, actor->getWalkAction()), slideTo(seconds, x),
                    call([actor] { actor->stop(actor->getWalkAction()); }));
  }
  /// The hero's pictures face right and a slime's left; this turns either the other way.
  static Action mirror(Node* actor, bool mirrored = true);
  Action heroDies() const;

  // Endings.

  /// The winner waits for the hero to finish dying, and hops; then the skit ends.
  void gloat(Node* winner);
  void playerAndSlimeFadeOutAndBeginRandomAnim();

  Ref<Player> player_;
  Ref<Slime> slime_;

 private:
  /// The props fade with them.
  void playerAndSlimeFadeOut();
};

}  // namespace game
