#pragma once

#include <vector>

#include "game/frontend/prologue/Side.h"
#include "game/objects/GameObject.h"
#include "game/widgets/MyLayerColor.h"
#include "game/widgets/TalkBox.h"

namespace game {

/// The letterboxed desert and its two actors. It knows how they move, and nothing of the rules.
class DuelSet : public MyLayerColor {
 public:
  /// The order of everything that stands on the set.
  enum Depth : int {
    kActorZ = 50,
    kBeamZ = 70,
    kRebirthZ = 71,
    kMockeryZ = 79,
    kLetterboxZ = 80,
    kSpeechZ = 90,
    kFightZ = 200,
    kButtonZ = 210,
    kFingerZ = 220,
    kDuskZ = 251,
    kEyesZ = 252,
    kDarkZ = 253,
    kLastWordsZ = 254,
  };

  static DuelSet* create() { return make<DuelSet>(); }
  DuelSet() : MyLayerColor(kWhite, visibleSize()) {}
  bool init() override;

  GameObject* hero() const { return hero_.body; }
  GameObject* monster() const { return monster_.body; }
  TalkBox* talkBox(Side side) const { return actor(side).talkBox; }
  void showHand(Side side, bool shown) { actor(side).hand->setVisible(shown); }

  /// Looks down on the desert from higher up, for the fight.
  void raiseCamera();

  // Each of these four runs `then` when it is over.
  void knockBack(Side victim, Action then);
  void fellMonster(Action then);
  void fellHero(Action then);
  void heroReborn(Action then);

  void taunt(std::string_view text);
  void walkHeroOff();
  void openMonsterEyes();

 private:
  struct Actor {
    Ref<GameObject> body;
    Ref<GameObject> hand;
    /// The hero's muffler, or the monster's smoke.
    Ref<GameObject> trail;
    Ref<TalkBox> talkBox;
  };
  /// How far something moves when the camera rises.
  struct Parallax {
    Ref<Node> node;
    float rise;
  };

  const Actor& actor(Side side) const { return side == Side::Hero ? hero_ : monster_; }
  GameObject* addPiece(std::string_view file, int z, float rise);
  void addLetterbox();
  float addHorizon();
  void addLandscape(float horizon);
  Actor addActor(const std::string& name, float x, const std::string& trail, int frames, float frameTime);
  void addTalkBox(Side side, TalkBox* box);
  void placeTalkBox(Side side);
  void releaseWing(float x, float direction);

  Actor hero_;
  Actor monster_;
  std::vector<Parallax> parallax_;
};

}  // namespace game
