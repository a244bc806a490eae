/*
 * Runs the prologue's duel from the drop of the time box to the fall of the monster. An exchange
 * goes from the pad to two missiles, their meeting, a hit and decide, which opens the pad again or
 * ends in a death; a draw goes straight back to the pad. The clock and the drags work beside this
 * loop and can end the fight in the middle of an exchange. So phase_ is what the delayed callbacks
 * check before they act. A dead hero is mocked and reborn with full bars and a new clock, while a
 * dead monster leads to won_.
 */
#include "game/frontend/prologue/Duel.h"

#include "game/services/AchievementManager.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/stage/BaseStageScene.h"
#include "game/util/MiscUtil.h"

namespace game {
namespace {

constexpr int kTicks = 99;
// The 99 ticks last 158.4 seconds in all.
constexpr float kTickSeconds = 1.6f;
// More than a full bar, so one hit always kills. The monster's 8 leaves him 4 after twelve hits
// and -4 after the thirteenth.
constexpr int kDamageToHero = 101;
constexpr int kDamageToMonster = 8;
constexpr int kTaunts = 3;
constexpr int kIQThatNeedsAHint = 150;

}  // namespace

Duel::Duel(DuelSet* set, BaseStageScene* scene, Action won)
    : set_(set),
      scene_(scene),
      won_(std::move(won)),
      timeBox_(make<TimeBox>()),
      pad_(make<DuelPad>([this](Pick pick) { padBtnClicked(pick); })),
      mockeries_(make<Mockeries>(set, timeBox_)),
      hint_(set, timeBox_) {
  set->addChild(timeBox_, DuelSet::kFightZ);
  set->addChild(pad_, DuelSet::kFightZ);
  set->addChild(mockeries_);
  // Each step starts the next when its animation is over: the box drops in, the bars stretch, and
  // then the pad opens.
  fightFlow_.addWork([this] { initTimeBoxAndBloodBar(); });
  fightFlow_.addWork([this] { timeBox_->stretchBloodBar([this] { openFight(); }); });
  fightFlow_.addWork([this](WorkflowManager* manager) { showPadWithWorkflowManager(manager); });
}

void Duel::begin(DuelSet* set, BaseStageScene* scene, Action won) {
  auto* duel = make<Duel>(set, scene, std::move(won));
  set->addChild(duel);
  duel->fightFlow_.begin();
}

void Duel::initTimeBoxAndBloodBar() {
  timeBox_->showTime(kTicks);
  timeBox_->dropIn(fightFlow_.nextAction());
}

void Duel::openFight() {
  restartTimeLbl();
  applyBloodBarDragLogic();
  applyBloodBarDragLogic2();
  // Must be set before the next step, because the pad does not open unless the phase is Fighting.
  phase_ = Phase::Fighting;
  fightFlow_.next();
}

void Duel::applyBloodBarDragLogic() {
  timeBox_->bar(Side::Monster)->listenForDrags([this] { return isFighting(); }, [this] { monsterDead(); });
}

void Duel::applyBloodBarDragLogic2() {
  const auto emptied = [this] {
    AchievementManager::reportAchivement("Upright", scene_);
    heroDead();
  };
  timeBox_->bar(Side::Hero)->listenForDrags([this] { return isFighting(); }, emptied);
}

// The clock.

void Duel::restartTimeLbl() {
  timeLeft_ = kTicks;
  timeBox_->showTime(timeLeft_);
  schedule<&Duel::refreshTimeLbl>(kTickSeconds);
}

void Duel::refreshTimeLbl() {
  timeBox_->showTime(--timeLeft_);
  if (timeLeft_ > 0) return;
  monsterDead();
  AchievementManager::reportAchivement("Loyalty", scene_);
}

// An exchange.

void Duel::showPadWithWorkflowManager(const WorkflowManager* manager) {
  // The calls come after animations, and the clock or a drag may have ended the fight meanwhile.
  if (!isFighting()) return;
  set_->showHand(Side::Hero, true);
  pad_->open(set_->hero()->position() + Vec2{120, 56}, manager ? 1 : 0.5f);
}

void Duel::padBtnClicked(Pick pick) {
  constexpr float kFlightSeconds = 0.6f;
  Missile* mine = Missile::add(set_, Side::Hero, pick);
  Missile* his = Missile::add(set_, Side::Monster, generateMonsterMissileTagByMyMissileTag(pick));
  const Vec2 middle = (mine->position() + his->position()) / 2;
  const Vec2 gap{20, 0};
  // With the missiles at x 100 and 500, the middle is 300 and mine stops at 280: 180 in 0.6
  // seconds, a speed of 300. The winner flies on at this speed, so its pace does not change after
  // the clash.
  missileSpeed_ = (middle.x - gap.x - mine->x()) / kFlightSeconds;
  set_->showHand(Side::Monster, true);

  const Action aim = sequence(fadeIn(0.8f), delay(0.5f));
  his->run(sequence(aim, moveTo(kFlightSeconds, middle + gap)));
  // Both missiles aim and fly for the same time, so they arrive together, and this one alone
  // reports the meeting.
  mine->run(sequence(sound("Audio_shit_show.mp3"), aim, sound("Audio_shit_fly.mp3"),
                     moveTo(kFlightSeconds, middle - gap),
                     call([this, mine, his] { handleMissileJoin(mine, his); })));
}

Pick Duel::generateMonsterMissileTagByMyMissileTag(Pick pick) {
  // The hero wins the first exchange for certain, as beatenBy gives the pick that loses to his. A
  // rebirth does not bring this back. Later rounds are a draw in 15% of cases, and a win or a loss
  // in 42.5% each.
  if (std::exchange(isFirstRound_, false)) return beatenBy(pick);
  if (MiscUtil::probably(0.15f)) return pick;
  return MiscUtil::probably(0.5f) ? winnerOver(pick) : beatenBy(pick);
}

void Duel::handleMissileJoin(Missile* heroMissile, Missile* monsterMissile) {
  set_->showHand(Side::Hero, false);
  set_->showHand(Side::Monster, false);
  if (heroMissile->pick() == monsterMissile->pick()) return explodeTogether(heroMissile, monsterMissile);
  playEffect("Audio_brick_broken.mp3");
  const bool heroWins = monsterMissile->pick() == beatenBy(heroMissile->pick());
  (heroWins ? monsterMissile : heroMissile)->shatter();
  flyOn(heroWins ? heroMissile : monsterMissile);
}

void Duel::explodeTogether(Missile* heroMissile, Missile* monsterMissile) {
  playEffect("Audio_bomb.mp3");
  auto* explosion = GameObject::create("PrologueDual_explosion.png", set_, heroMissile->z() + 2);
  explosion->setPosition((heroMissile->position() + monsterMissile->position()) / 2);
  explosion->run(sequence(delay(1), call([this] { showPad(); }), removeSelf()));
  heroMissile->removeFromParent();
  monsterMissile->removeFromParent();
}

void Duel::flyOn(Missile* winner) {
  const Side victim = winner->thrower() == Side::Hero ? Side::Monster : Side::Hero;
  const float reach = winner->width() / 2;
  // Stops the missile's centre half its width short of the victim's x, and 5 further in for the
  // monster. A missile 40 wide ends at 585 for a monster at 600, and at 120 for a hero at 100.
  const float x = victim == Side::Monster ? set_->monster()->x() - reach + 5 : set_->hero()->x() + reach;
  winner->run(sequence(moveTo(std::abs(x - winner->x()) / missileSpeed_, {x, winner->y()}),
                       call([this, pick = winner->pick(), victim] { missileHitSomeone(pick, victim); }),
                       fadeOut(0.2f), removeSelf()));
}

void Duel::missileHitSomeone(Pick winner, Side victim) {
  if (!isFighting()) return;
  playEffect(winner == Pick::Scissors ? "Audio_sting.mp3" : "Audio_hit.mp3");
  BloodBar* bar = timeBox_->bar(victim);
  bar->refreshBloodBar(bar->health() - (victim == Side::Hero ? kDamageToHero : kDamageToMonster));
  // The bar's health is already the new one, though its fill still drains. Leaving Fighting here
  // stops drags during the knock-back, and Waiting still lets decide declare the death.
  if (bar->health() <= 0) phase_ = Phase::Waiting;
  set_->knockBack(victim, call([this] { decide(); }));
}

void Duel::decide() {
  if (timeBox_->bar(Side::Hero)->health() <= 0) return heroDead();
  if (timeBox_->bar(Side::Monster)->health() <= 0) return monsterDead();
  showPad();
}

// Deaths.

void Duel::monsterDead() {
  playEffect("Audio_monster_dead.mp3");
  if (isAnyoneDead()) return;
  phase_ = Phase::MonsterDead;
  unschedule<&Duel::refreshTimeLbl>();
  pad_->setVisible(false);
  // The duel ends here, and won_ is handed on to the set's fall of the monster.
  set_->fellMonster(won_);
}

void Duel::heroDead() {
  if (isAnyoneDead()) return;
  playEffect("Audio_hero_dual_death.mp3");
  phase_ = Phase::HeroDead;
  unschedule<&Duel::refreshTimeLbl>();
  pad_->setVisible(false);
  // The hint may have been offered after an earlier rebirth.
  hint_.hidePromptBtn();
  set_->fellHero(call([this] { mockHero(); }));
}

void Duel::mockHero() {
  monsterSaidSomethingAfterHeroDead();
  mockeries_->showPropsWhenHeroDead();
  timeBox_->showRestartBtn(localized("RESTART_%d", tauntIndex_ + 1), [this] { dualRestart(); });
  scene_->setCurrentIQ(scene_->getCurrentIQ() - kIQPerFailure);
  timeBox_->showIQ(scene_->getCurrentIQ());
  playEffect("Audio_laugh.mp3");
  // Moves on last, since the taunt and the restart button must use the same number. The index runs
  // 0, 1, 2 and back to 0, giving the dialogues 101 to 103.
  tauntIndex_ = (tauntIndex_ + 1) % kTaunts;
}

void Duel::monsterSaidSomethingAfterHeroDead() {
  set_->taunt(localized("PROLOGUE_DIALOG_10%d", tauntIndex_ + 1));
}

void Duel::dualRestart() {
  // The hero no longer counts as dead, but picks and drags must wait until he has been reborn.
  phase_ = Phase::Waiting;
  timeBox_->hideRestartBtn();
  restartBlood();
  set_->heroReborn(call([this] {
    // Set before showPad, which would otherwise return without opening the pad.
    phase_ = Phase::Fighting;
    showPad();
    checkIfNeedToShowPromptBtn();
  }));
  mockeries_->hidePropsWhenHeroDead();
  timeBox_->hideIQ();
  restartTimeLbl();
  set_->talkBox(Side::Monster)->setVisible(false);
  set_->showHand(Side::Monster, false);
}

void Duel::restartBlood() {
  for (const Side side : {Side::Hero, Side::Monster})
    timeBox_->bar(side)->refreshBloodBar(BloodBar::kFullHealth);
}

void Duel::checkIfNeedToShowPromptBtn() {
  // The IQ falls with each death of the hero, so the hint comes after enough failures, at 150 or
  // less.
  if (scene_->getCurrentIQ() <= kIQThatNeedsAHint) hint_.showPromptBtn();
}

}  // namespace game
