#pragma once

#include <vector>

#include "game/frontend/prologue/DuelSet.h"
#include "game/frontend/prologue/TimeBox.h"

namespace game {

class Bird;

/// What is done to the hero's corpse: birds, then missiles, then dead leaves, one for each death. Each goes
/// on until it is called off.
class Mockeries : public Node {
 public:
  Mockeries(DuelSet* set, TimeBox* timeBox) : set_(set), timeBox_(timeBox) {}

  void showPropsWhenHeroDead();
  void hidePropsWhenHeroDead();

 private:
  struct Flight {
    Vec2 start;
    Vec2 drop;
    Vec2 end;
    float seconds;
  };

  void showBirds();
  Flight flightOf(const Bird& bird) const;
  Action relieve(Bird* bird);
  void birdDropShit(const Bird& bird);
  void showContinuesMonsterAttack();
  void showLeaf();

  void perform(Node* prop, Action script);
  Action hitCorpse();

  Weak<DuelSet> set_;
  Ref<TimeBox> timeBox_;
  std::vector<Weak<Node>> props_;
  int mockeryIndex_ = 0;
  int birdKind_ = -1;
};

}  // namespace game
