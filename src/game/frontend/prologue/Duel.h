#pragma once

#include "game/frontend/prologue/DuelHint.h"
#include "game/frontend/prologue/DuelPad.h"
#include "game/frontend/prologue/Mockeries.h"
#include "game/util/WorkflowManager.h"

namespace game {

class BaseStageScene;

/// Rock, paper, scissors by the king's rules: he takes thirteen hits, and the hero one. He also falls when
/// the clock runs out, or when the player drags his health bar empty.
class Duel : public Node {
 public:
  /// `won` runs when the monster has fallen. Until then, the hero is reborn as often as it takes.
  static void begin(DuelSet* set, BaseStageScene* scene, Action won);
  Duel(DuelSet* set, BaseStageScene* scene, Action won);

 private:
  /// Picks, blows and drags count only while `Fighting`, so that a missile that arrives late does nothing.
  enum class Phase { Waiting, Fighting, HeroDead, MonsterDead };

  bool isFighting() const { return phase_ == Phase::Fighting; }
  bool isAnyoneDead() const { return phase_ == Phase::HeroDead || phase_ == Phase::MonsterDead; }

  void initTimeBoxAndBloodBar();
  void openFight();
  /// For the monster's bar.
  void applyBloodBarDragLogic();
  /// For the hero's.
  void applyBloodBarDragLogic2();
  void restartTimeLbl();
  void refreshTimeLbl();

  /// As a step of the fight's opening the pad takes its time; without a `manager` it hurries.
  void showPadWithWorkflowManager(const WorkflowManager* manager);
  void showPad() { showPadWithWorkflowManager(nullptr); }
  void padBtnClicked(Pick pick);
  Pick generateMonsterMissileTagByMyMissileTag(Pick pick);
  void handleMissileJoin(Missile* heroMissile, Missile* monsterMissile);
  void explodeTogether(Missile* heroMissile, Missile* monsterMissile);
  void flyOn(Missile* winner);
  void missileHitSomeone(Pick winner, Side victim);
  void decide();

  void monsterDead();
  void heroDead();
  void mockHero();
  void monsterSaidSomethingAfterHeroDead();
  void dualRestart();
  void restartBlood();
  void checkIfNeedToShowPromptBtn();

  Weak<DuelSet> set_;
  Weak<BaseStageScene> scene_;
  Action won_;
  Ref<TimeBox> timeBox_;
  Ref<DuelPad> pad_;
  Ref<Mockeries> mockeries_;
  DuelHint hint_;
  WorkflowManager fightFlow_;
  Phase phase_ = Phase::Waiting;
  int timeLeft_ = 0;
  float missileSpeed_ = 1;
  bool isFirstRound_ = true;
  int tauntIndex_ = 0;
};

}  // namespace game
