#include "game/stages/chapter1/Stage1_5.h"

#include <algorithm>

#include "game/overlays/DPadLayer.h"
#include "game/overlays/OptionLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Drag.h"
#include "game/stages/common/Pickups.h"
#include "game/stages/common/Props.h"
#include "game/stages/common/Slimes.h"
#include "game/util/StringUtil.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

struct Stage1_5SceneRegister {
  static Scene* newInstance() { return Stage1_5Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage1_5Scene", newInstance};
};

/// A hero who starts beyond these has come from a checkpoint.
constexpr float kPastTheCouple = 888;
constexpr float kPastTheStick = 1464;

constexpr int kSlimeZ = 11;
constexpr Rect kPlatform = tiles(23, 9, 13, 1);
constexpr Vec2 kOnThePlatform{816, 240};
constexpr Vec2 kUnderThePlatform{816, 120};

constexpr float kClockwiseTurn = -2 * kPi;
constexpr int kHitsToLengthen = 3;
constexpr int kHitsToBreak = 5;

/// Between the creature's bubble and the option bar, which it passes under on its way across the screen.
constexpr float kBarGap = 4;

void makeGirl(Slime* slime) {
  giveButterfly(slime);
  slime->setScaleX(-1);
}

}  // namespace

void Stage1_5Layer::initStageWithPhysics() {
  addSaveSensorT(38, {38, 5});
  addSaveSensorT(62, {62, 5});
  addBoard({7, 4}, {72, 288}, localized("STAGE_1_5_HELLO"), "HelloBoard_emoji_cute.png");
  hero()->notStandable = true;
  if (hero()->x() > kPastTheCouple) {
    getDPadLayer()->addBtnFunc2();
    makeLoveAnimForSavedStage();
  } else {
    addGirlBrick();
    addGun();
    addBoy();
    keepBoyInTheWay();
  }
  addBoysPlatform();
  badCloud_ = addBadCloud(*this, {1032, 384}, BodyType::Dynamic);
  addQuestionBrick({1032, 216}, Shape::Box);
  if (hero()->x() <= kPastTheStick) addStick();
  addCnm();
  addStandardFinalShitKingT(94, 5);
  applyUpdate(getShitKing());
  getShitKing()->nodeFollowsBody = false;
}

// The couple.

void Stage1_5Layer::addGirlBrick() {
  UnknownBrick* brick = addQuestionBrick({288, 216}, Shape::Edges);
  brick->onUsedUp = [this, brick] {
    releaseGirl(brick->position());
    remove(brick);
  };
}

void Stage1_5Layer::releaseGirl(Vec2 place) {
  girl_ = addSlime({}, kSlimeZ);
  girl_->moveWithBody(place);
  makeGirl(girl_);
  girl_->onObjectBeginContact = [this](Sprite* other, const Contact&) {
    if (other == boy_ && !inLove_) beginLove();
    if (typeOf(other) == ObjectType::Ground && !hasEnded()) girl_->setSpeed({6, 0});
  };
  onHeroTouch(girl_, [this] { girlTouchesHero(); });
}

void Stage1_5Layer::girlTouchesHero() {
  if (girl_->isDead || inLove_ || hasEnded()) return;
  girl_->laugh({2400, 0});
  reportAchievement("Believe");
  killHero();
}

void Stage1_5Layer::addGun() {
  GameObject* gun = addProp("Gun.png", {408, 122.4f});
  gun->run(bobbing(10, 1));
  offerGun(*this, gun);
}

void Stage1_5Layer::addBoy() {
  boy_ = addSlime(kOnThePlatform, kSlimeZ);
  onHeroTouch(boy_, [this] {
    if (inLove_ || hasEnded()) return;
    killHero();
    boy_->laugh(hero()->position());
  });
}

/// He jumps when the hero does, and changes floors with him.
void Stage1_5Layer::keepBoyInTheWay() {
  hero()->onJump = [this] {
    const bool isNear = hero()->x() > kPlatform.left() && std::abs(hero()->y() - boy_->y()) < 48;
    if (!inLove_ && isNear && boy_->canJump()) boy_->jump();
  };
  addRepeatingTrigger(tiles(27, 5, 1, 4), [this] {
    if (!inLove_ && hero()->state == Creature::State::Ground && boy_->y() >= 240)
      teleportBoy(kUnderThePlatform);
  });
  addRepeatingTrigger(tiles(27, 9, 1, 20), [this] {
    if (!inLove_ && boy_->y() <= 168) teleportBoy(kOnThePlatform);
  });
}

void Stage1_5Layer::teleportBoy(Vec2 corner) {
  openBlackHole(getMap(), boy_->position(), kPropZ)->setColor(kBlack);
  boy_->setLeftBottomPostion(corner);
  boy_->forceUpdateBox2dTransformByNode();
}

void Stage1_5Layer::addBoysPlatform() {
  addWall(kPlatform)->onObjectPreSolve = [this](Sprite* other, const Contact& contact) {
    const bool carriesIt = contact.normal.y > 0;
    if (!carriesIt && !isHero(other)) contact.disable();
  };
}

void Stage1_5Layer::beginLove() {
  playEffect("Audio_ao.mp3");
  girl_->setSpeed({});
  girl_->nodeFollowsBody = false;
  boy_->nodeFollowsBody = false;
  showLove(boy_);
}

void Stage1_5Layer::makeLoveAnimForSavedStage() {
  girl_ = add(Slime::create(), {768, 119}, kSlimeZ);
  makeGirl(girl_);
  showLove(add(Slime::create(), {816, 119}, kSlimeZ));
}

void Stage1_5Layer::showLove(Slime* boy) {
  inLove_ = true;
  girl_->setPicture("Slime_laugh.png");
  boy->setPicture("Slime_laugh.png");
  swayInLove(boy, girl_, 12);
  addLoveHeart(getMap(), (boy->x() + girl_->x()) / 2, girl_->z() + 2);
}

/// It looks slow enough to walk under, until the hero tries.
void Stage1_5Layer::addStick() {
  // Dynamic, or bullets would not meet it.
  brokenBrick_ =
      giveBody(addProp("UnknownBrickOver.png", {1344, 216}), {.type = BodyType::Dynamic, .nodeDriven = true});
  stick_ = RotatingStick::add(*this, {1368, 240}, kClockwiseTurn / 4);
  addTrigger(tiles(56, 4, 1, 20), [this] {
    if (!stick_) return;
    playEffect("Audio_shit_fly.mp3");
    stick_->setSpin(2 * kClockwiseTurn);
  });
}

// Bullets.

void Stage1_5Layer::bulletWithObjectBeginContactCallback(GameObject* bullet, Sprite* other, const Contact&) {
  // One that has just been spent has no speed left to reflect.
  if (other && bullet->body && shoot(other, bullet)) remove(bullet);
}

bool Stage1_5Layer::shoot(const Sprite* target, const GameObject* bullet) {
  if (target == girl_ && !inLove_) {
    shootGirl();
  } else if (target == boy_ && !inLove_) {
    reflectBullet(bullet);
    raiseShield();
  } else if (target == badCloud_ && !badCloud_->isTriggered) {
    shootCloud();
  } else if (target == brokenBrick_) {
    shootBrick();
  } else if (target == cnm_) {
    shootCnm();
  } else {
    return false;
  }
  return true;
}

void Stage1_5Layer::shootGirl() {
  girl_->setPicture("Slime_tear.png");
  girl_->setSpeed({});
  girl_->isDead = true;
  playEffect("Audio_slime_hurt.mp3");
}

void Stage1_5Layer::reflectBullet(const GameObject* bullet) {
  playEffect("Audio_ting.mp3");
  GameObject* reflected = addBullet(bullet->position(), -bullet->getSpeed().x, kFrontZ);
  reflected->onObjectBeginContact = nullptr;
  onHeroTouch(reflected, [this, reflected] {
    if (!hasEnded()) {
      killHero();
      playEffect("Audio_laugh.mp3");
    }
    boy_->laugh(hero()->position());
    remove(reflected);
  });
}

void Stage1_5Layer::raiseShield() {
  if (!shield_) shield_ = giveShield(boy_);
  shield_->setVisible(true);
  boy_->stopAllActions();
  boy_->setPicture("Slime_pray.png");
  boy_->run(
      sequence(delay(0.3f), showPicture("Slime_idle.png"), call([this] { shield_->setVisible(false); })));
}

void Stage1_5Layer::shootCloud() {
  badCloud_->isTriggered = true;
  badCloud_->setPicture("Cloud_0_cute.png");
  badCloud_->run(sequence(shudder(-20, 0.15f), fadeOut(2.5f), call([this] { remove(badCloud_); })));
  playEffect("Audio_sting.mp3");
}

void Stage1_5Layer::shootBrick() {
  playEffect("Audio_ting.mp3");
  if (++brickHits_ == kHitsToLengthen) stick_ = stick_->lengthen(*this);
  if (brickHits_ < kHitsToBreak) {
    brokenBrick_->setPicture(fillIn("UnknownBrickOver_crevice_%d.png", brickHits_));
  } else {
    broken(std::exchange(brokenBrick_, nullptr));
    remove(std::exchange(stick_, nullptr));
  }
}

void Stage1_5Layer::shootCnm() {
  playEffect("Audio_ting.mp3");
  if (std::exchange(cnmAngry_, true)) return;
  playEffect("Audio_en.mp3");
  GameObject::create("Cnm_emoji_angry.png", cnm_, 1)->setPosition(cnm_->getCenter());
}

// The beast.

void Stage1_5Layer::addCnm() {
  cnm_ = addProp("Cnm.png", {2160, 120});
  giveBody(cnm_, {.type = BodyType::Dynamic, .size = {cnm_->width() - 60, cnm_->height()}, .friction = 0});
  letThrough(cnm_, [this](Sprite* other) { return other == getShitKing(); });
  onHeroTouch(cnm_, [this] {
    cnm_->setSpeed({});
    gotoFail(Cry::Yes, Boo::Yes);
  });
  addTrigger(tiles(72, 4, 1, 20), [this] {
    cnm_->setSpeed({-1.8f, 0});
    invokeCnm();
  });
}

void Stage1_5Layer::invokeCnm() {
  showCnmTalkBox();
  addTrigger(tiles(67, 0, 1, 20), [this] {
    if (hero()->y() > 96) groundFall();
  });
  // The hero may have jumped over the gun.
  if (MyButton* fireButton = getDPadLayer()->getBtnFunc2()) {
    hideMissileUnder(fireButton);
    loosen(fireButton);
  }
}

void Stage1_5Layer::showCnmTalkBox() {
  talkBoxCnm_ = TalkBox::createRight(localized("STAGE_1_5_CNM_1"), 180);
  talkBoxCnm_->setPosition({-27, 217});
  talkBoxCnm_->needManualBalanceY = true;
  // It passes under every one of the bar's buttons.
  const Rect itsWay = Rect::at({}, visibleSize());
  talkBoxCnm_->manualBalanceMaxY = getOptionLayer()->getCeilingIn(nullptr, itsWay, kBarGap);
  cnm_->addChild(talkBoxCnm_, 1);
  talkBoxCnm_->show(0.1f, true, true);
  addCalcTimeJob(2, [this] {
    if (!hasEnded()) letCnmSay(2);
  });
}

void Stage1_5Layer::letCnmSay(int line) {
  talkBoxCnm_->setContent(localized("STAGE_1_5_CNM_%d", line));
  talkBoxCnm_->show(0.1f, true, false, true);
}

/// The bank that the hero is fleeing to gives way, and takes along the sprig that grows out of it.
void Stage1_5Layer::groundFall() {
  playEffect("Audio_shit_fly.mp3");
  TileLayer* ground = getPlatformTiles();
  Sprite* sprig = ground ? ground->tileAt({64, 15}) : nullptr;
  Sprite* bank = ground ? ground->tileAt({63, 15}) : nullptr;
  if (sprig && bank) sprig->moveToParentInPlace(bank, 1);
  dropFloor(61, 63);
  addPitRail(60, false);
}

void Stage1_5Layer::hideMissileUnder(MyButton* fireButton) {
  auto* missileButton = MyButton::create("Thumb_dpad_missile.png");
  missileButton->setPosition(fireButton->position());
  getDPadLayer()->addChild(missileButton, -1);
  missileButton->setClickedFunc([this, missileButton] {
    if (std::exchange(missileFired_, true)) return;
    doJob([this, missileButton] {
      missileButton->setVisible(false);
      getDPadLayer()->getBtnFunc2()->setVisible(false);
      launchMissile();
    });
  });
}

/// It stays on the right half of the screen, where the pad listens for it.
void Stage1_5Layer::loosen(MyButton* fireButton) {
  const auto put = [button = Ref(fireButton)](Vec2 place) {
    button->setPosition({std::max(place.x, visibleSize().width / 2), place.y});
  };
  // Above the pad, which keeps the touches on its buttons to itself.
  listeningLayer_ = make<Layer>();
  getDPadLayer()->parent()->addChild(listeningLayer_, getDPadLayer()->z() + 1);
  listenForDrags(listeningLayer_,
                 {.handle = fireButton,
                  .stickiness = 80,
                  .cameLoose = [put](const Touch& touch) { put(touch.location); },
                  .moved = [put, fireButton](Vec2 delta) { put(fireButton->position() + delta); }});
}

void Stage1_5Layer::launchMissile() {
  playEffect("Audio_missile.mp3");
  const float facing = hero()->scaleX() < 0 ? -1 : 1;
  GameObject* missile = addPropAround("Missile_2.png", hero()->position(), kFrontZ + 1);
  missile->setScaleX(facing);
  missile->shift({facing * (missile->width() + 20), 20});
  giveBody(missile, {.type = BodyType::Kinematic, .speed = {6 * facing, 0}});
  missile->onObjectBeginContact = [this, missile](Sprite* other, const Contact&) {
    if (other != cnm_) return;
    doJob([this, missile] {
      broken(cnm_);
      remove(missile, 0.5f);
    });
  };
}

void Stage1_5Layer::beforeFail() {
  if (talkBoxCnm_) letCnmSay(3);
}

void Stage1_5Layer::beforeRestart() {
  if (listeningLayer_) listeningLayer_->removeFromParent();
}

}  // namespace game
