#pragma once

#include "game/stages/common/TrapStageLayer.h"

// Props that several stages have, and that do something.

namespace game {

/// A coin that vanishes with a chime when the hero touches it, and then calls `taken`.
GameObject* addCoinPickup(TrapStageLayer& stage, Vec2 centre, std::function<void()> taken);
/// Makes such a coin of any prop.
GameObject* makeCoin(TrapStageLayer& stage, GameObject* coin, std::function<void()> taken);

/// A cloud like the scenery's, which bares its teeth and kills the hero who touches it, unless its
/// `isTriggered` is set. It floats whatever its body's type; only a dynamic one can be shot.
GameObject* addBadCloud(TrapStageLayer& stage, Vec2 corner, BodyType type = BodyType::Static);

/// A lever with a sensor body. It starts off; the stage decides which touches throw it.
class Lever : public GameObject {
 public:
  /// `Dark` has a pale outline, for a dark background.
  enum class Look { Light, Dark };

  static Lever* add(TrapStageLayer& stage, Vec2 corner, int z = TrapStageLayer::kPropZ,
                    Look look = Look::Light);
  explicit Lever(Look look);

  bool isOn() const { return on_; }
  /// Throws it the other way, and returns whether it is on now.
  bool toggle(std::string_view sound = "Audio_gear.mp3");

 private:
  void showState();

  Look look_;
  bool on_ = false;
};

/// Puts a face on a brick, as its child, and returns the face.
GameObject* giveBrickFace(GameObject* brick, std::string_view picture = "Brick_pure_emoji_cute.png");
/// That face looks hurt for a moment.
void wince(GameObject* face, float seconds);

/// The king, who must have been turned to the right, waves his sword for ever. He gets a new body that
/// includes its reach.
void waveSword(TrapStageLayer& stage, ShitKing* king, BodyType type, bool sensor);

}  // namespace game
