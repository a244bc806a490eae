/*
 * Runs the battle's economy and its combat. The buttons and two timers feed generateWarrior, and
 * deploy gives each unit its health bar, body, tag and delegate before it joins its army. Units
 * call back into the layer when they strike, fire, are hit or die, and the layer passes on the
 * damage, picks new targets and settles the result. A castle is a unit like the others here, so
 * its death takes the same path and also ends the battle.
 */
#include "game/overlays/OptionLayer.h"
#include "game/stages/chapter3/Stage3_6.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyLabelTTF.h"

// Buying soldiers, and what they do to each other.

namespace game {
namespace {

constexpr int kButtonsZ = 105;
// With four refusals to a crack and four cracks at most, refusals 4 to 19 show pictures 1 to 4,
// and the 20th gives 20 / 4 = 5 and blows the board up.
constexpr int kRefusalsPerCrack = 4;
constexpr int kMostCracks = 4;
constexpr float kBulletSpeed = 14;
constexpr float kBulletReach = 380;

// Meant for the two kinds on sale. Whatever is not melee costs 30.
int priceOf(WarriorKind kind) {
  return kind == WarriorKind::Melee ? 50 : 30;
}

// Castles do not come through here: initWarriorCastle makes them.
Warrior* makeSoldier(WarriorKind kind) {
  switch (kind) {
    case WarriorKind::Melee:
      return WarriorMelee::create();
    case WarriorKind::Ranger:
      return WarriorRanger::create();
    case WarriorKind::SlimeBoy:
      return WarriorSlimeBoy::create();
    default:
      return WarriorSlimeGirl::create();
  }
}

}  // namespace

void Stage3_6Layer::beginFight() {
  getShitKing()->setEmoji(ShitKing::EmojiType::Smile);
  initButtons();
  // Both armies get their castle before the timers start, so the first soldier already has
  // something to aim at.
  initWarriorCastle();
  addTimerJob(2, 10, [this] { generateWarrior(WarriorKind::SlimeBoy); });
  addTimerJob(10, 12, [this] { generateWarrior(WarriorKind::SlimeGirl); });
  addTimerJob(2.5f, 3.5f, [this] { addMoneyInTimer(); });
}

// Money.

void Stage3_6Layer::initButtons() {
  meleeBtn_ = addBuyButton("Thumb_dpad_warrior_melee.png", 8, WarriorKind::Melee);
  rangedBtn_ = addBuyButton("Thumb_dpad_warrior_ranged.png", meleeBtn_->getMaxX() + 10, WarriorKind::Ranger);
  // The opening 80 covers both prices, so neither button starts out gray.
  refreshBtnState();

  moneyBoard_ = MyButton::create(kBarButtonPicture);
  moneyBoard_->title()->setFontSize(22);
  moneyBoard_->setTouchEnabled(false);
  moneyBoard_->setPosition({visibleSize().width / 2, getOptionLayer()->getPromptBtn()->y()});
  addChild(moneyBoard_, kButtonsZ);
  refreshMoneyBoard();
}

MyButton* Stage3_6Layer::addBuyButton(std::string_view picture, float left, WarriorKind kind) {
  auto* button = MyButton::create(picture);
  button->setLeftBottomPostion({left, 3});
  // Both buttons share one handler, which tells them apart by comparing the pressed one with
  // meleeBtn_.
  button->setClickedFunc([this](MyButton* clicked) { btnClicked(clicked); });
  addChild(button, kButtonsZ);
  addLabel(button, fillIn("$ %d", priceOf(kind)), "", 16, {button->getCenter().x - 5, 17});
  return button;
}

void Stage3_6Layer::addMoneyInTimer() {
  if (hasEnded()) return;
  money_ += 10;
  refreshMoneyBoard();
}

/// Only for the start of the battle: pressing the buttons without the money is how it is won.
void Stage3_6Layer::refreshBtnState() {
  money_ < priceOf(WarriorKind::Melee) ? meleeBtn_->myGray() : meleeBtn_->myUnGray();
  money_ < priceOf(WarriorKind::Ranger) ? rangedBtn_->myGray() : rangedBtn_->myUnGray();
}

void Stage3_6Layer::refreshMoneyBoard() {
  moneyBoard_->setTitle(fillIn("$   %d", money_));
}

void Stage3_6Layer::btnClicked(const MyButton* button) {
  // Once the girl is on the field the outcome is up to the beasts, and buying stops.
  if (hasEnded() || girlCnm_) return;
  const WarriorKind kind = button == meleeBtn_ ? WarriorKind::Melee : WarriorKind::Ranger;
  // After the explosion this check is skipped: with 10 left, a melee soldier brings money_ to -40.
  // The board is hidden by then, so the debt is not seen.
  if (!boardExploded_ && money_ < priceOf(kind)) return refusePurchase();
  generateWarrior(kind);
  money_ -= priceOf(kind);
  refreshMoneyBoard();
}

void Stage3_6Layer::refusePurchase() {
  // Integer division: refusals 1 to 3 give 0 and leave the board whole.
  const int cracks = ++refusedPurchases_ / kRefusalsPerCrack;
  if (cracks > kMostCracks) return explodeMoneyBoard();
  playEffect("Audio_error.mp3");
  moneyBoard_->run(sequence(tintTo(0.2f, kRed), tintTo(0.1f, kWhite)));
  if (cracks > 0) moneyBoard_->loadAllTextures(fillIn("OptionLayer_btn_2_crevice_%d.png", cracks));
}

void Stage3_6Layer::explodeMoneyBoard() {
  boardExploded_ = true;
  playEffect("Audio_bomb.mp3");
  explode(this, moneyBoard_->position() - Vec2{0, 20}, moneyBoard_->z() + 1);
  moneyBoard_->setVisible(false);
  addCalcTimeJob(2, [this] { reportAchievement("Temper"); });
}

// Units.

/// Each castle's health bar hangs over its owner's head.
void Stage3_6Layer::initWarriorCastle() {
  const auto addGatePost = [this](WarriorKind kind, float right, Vec2 barOffset) {
    auto* post = WarriorCastle::create();
    post->setRightBottomPostion({right, castleLeft_->getMinY() - 20});
    // deploy creates the health bar and gives it a default place, so the bar can be moved only
    // after this call.
    deploy(post, kind, post->position());
    post->getFrameBar()->setPosition(barOffset + Vec2{post->width() / 2, 0});
    return post;
  };
  wrCastleLeft_ = addGatePost(WarriorKind::HeroCastle, castleLeft_->x() - 2, {-7, 218});
  wrCastleRight_ = addGatePost(WarriorKind::EnemyCastle, castleRight_->x() + 2, {-10, 229});
  getShitKing()->getSmoke()->setVisible(false);
}

// With a delay, the checks for a full army and a finished battle are made when the soldier is due,
// not when he is asked for.
void Stage3_6Layer::generateWarrior(WarriorKind kind, float delay) {
  if (delay == 0) return generateWarriorInner(kind);
  addCalcTimeJob(delay, [this, kind] { generateWarriorInner(kind); });
}

void Stage3_6Layer::generateWarriorInner(WarriorKind kind) {
  if (battleOver_ || armyOf(kind).isFull()) return;
  const Side home = isOnHeroSide(kind) ? Side::Left : Side::Right;
  Warrior* unit = makeSoldier(kind);
  // The middle of the lane is (96 + 126) / 2 = 111, and the random part moves the feet by at most
  // 4, so that soldiers do not all walk on one line.
  const float feet =
      (lineBottom_->y() + lineTop_->y()) / 2 + static_cast<float>(MiscUtil::getRandom(0, 8) - 4);
  // This comes before walk, because the speed is meant for the body that deploy creates.
  deploy(unit, kind, {castle(home)->x(), feet + unit->height() / 2});
  unit->walk();
  unit->beginAttack();
  applyUpdate(unit);
  openDoor(home);
  fadeInFromNothing(unit, 0.5f);
  // The newcomer needs a target, and may himself be a better one for the other side.
  refreshAllWrsTarget();
}

// The position is set before the body is created, so that the body starts where the unit stands.
void Stage3_6Layer::deploy(Warrior* unit, WarriorKind kind, Vec2 centre) {
  unit->setPosition(centre);
  unit->initHealthBar();
  unit->createBox2dObject(getWorld());
  unit->setStageTag(static_cast<int>(kind));
  unit->setDelegate(this);
  getMap()->addChild(unit, armyOf(kind).takeZ());
  armyOf(kind).enlist(unit);
}

void Stage3_6Layer::refreshAllWrsTarget() {
  myArray_.aimAt(comArray_);
  comArray_.aimAt(myArray_);
}

// Swords and slings are driven by actions, which go on under the hint. They must do no harm there.

void Stage3_6Layer::wrAttackedAnother(Warrior* attacker, Warrior* target) {
  if (!needStopUpdate()) target->begingAttacked(attacker->getAttackPoint());
}

void Stage3_6Layer::wrFireEvent(Warrior* shooter) {
  if (needStopUpdate()) return;
  const float speed = shooter->getIsFaceToRight() ? kBulletSpeed : -kBulletSpeed;
  GameObject* bullet = addBullet(shooter->position() + Vec2{20, 0}, speed, kAboveBattleZ);
  // A bullet's tag carries its damage, where a unit's tag carries its kind. The contact callback
  // reads it back.
  bullet->setStageTag(shooter->getAttackPoint());
  // The time to cover kBulletReach at this speed, after which a bullet that hit nothing is taken
  // away.
  addCalcTimeJob(kBulletReach / tiles(kBulletSpeed), [this, bullet] { remove(bullet); });
}

void Stage3_6Layer::bulletWithObjectBeginContactCallback(GameObject* bullet, Sprite* other, const Contact&) {
  // One bullet can touch several units before it is gone. The flag lets it hurt the first foe
  // alone.
  if (bullet->isTriggered || !bullet->body) return;
  auto* unit = dynamic_cast<Warrior*>(other);
  // A bullet flying left comes from the king's side, so its foes are the hero's units: both sides
  // of the comparison are then true. A unit of the shooter's own side makes them differ, and the
  // bullet flies on.
  const bool hitsFoe = unit && isOnHeroSide(kindOf(unit)) == (bullet->getSpeed().x < 0);
  // The beast stops bullets from either side, but takes no damage from them.
  if (!hitsFoe && other != cnm_) return;
  if (hitsFoe) unit->begingAttacked(bullet->stageTag());
  bullet->isTriggered = true;
  remove(bullet);
}

void Stage3_6Layer::wrHealthyChanged(Warrior* warrior) {
  if (warrior == wrCastleRight_) {
    // True below a fifth of full health: with a maximum of 300 it holds at 59 but not at 60.
    // intoProcess2 sets hello1_, which keeps this from starting twice.
    if (!hello1_ && warrior->getCurHealth() * 5 < warrior->getMaxHealth()) intoProcess2();
    if (!std::exchange(kingCastleHit_, true)) getShitKing()->setEmoji(ShitKing::EmojiType::Cute);
  } else if (warrior == wrCastleLeft_ && !std::exchange(heroCastleHit_, true)) {
    hero()->setPicture("Player_idle_cute.png");
  }
}

void Stage3_6Layer::wrDeadEvent(Warrior* warrior) {
  const WarriorKind kind = kindOf(warrior);
  // The first castle to fall decides.
  if (isCastle(kind) && !std::exchange(battleOver_, true))
    isOnHeroSide(kind) ? gotoFail(Cry::Yes, Boo::Yes) : shitKingFall();
  // The dead unit leaves its army before the targets are picked again, so that nobody is sent
  // after it.
  armyOf(kind).dismiss(warrior);
  warrior->destroy();
  // Warrior::dead fades the unit out after this returns, and the fade can be seen only on a
  // visible node.
  warrior->setVisible(true);
  refreshAllWrsTarget();
}

}  // namespace game
