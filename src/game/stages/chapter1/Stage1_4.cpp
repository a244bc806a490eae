#include "game/stages/chapter1/Stage1_4.h"

#include "game/overlays/DPadLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Pickups.h"
#include "game/stages/common/Slimes.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

struct Stage1_4SceneRegister {
  static Scene* newInstance() { return Stage1_4Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage1_4Scene", newInstance};
};

constexpr int kOpeningSlimes = 21;
/// A hero who starts beyond this has been through the pipe.
constexpr float kFarSide = 1680;
/// The share of the height between them that the hunter makes up in a frame.
constexpr float kHunterClimb = 2.25f / 60;

}  // namespace

void Stage1_4Layer::initStageWithPhysics() {
  addSaveSensorT(75, {75, 5});
  addWelcomeBoard();
  addPipes();
  addFalseStep();
  addWanderingJumpButton();
  addWing(*this, {1656, 120});
  addCactus();
  addHunter();
  addCeiling();
  addStandardFinalShitKingT(42, 11);
  if (hero()->x() > kFarSide) {
    resumeFromCheckpoint();
  } else {
    addTimerJob(1.4f, 0.25f, [this] { invokeOpeningSlime(); });
  }
}

void Stage1_4Layer::resumeFromCheckpoint() {
  raiseJumpButton();
  hero()->setScaleX(-1);
  hero()->isFacingRight = false;
  flySlime_->setVisible(true);
}

void Stage1_4Layer::addWelcomeBoard() {
  addBoard({7, 4}, {192, 288}, "", "HelloBoard_emoji_lady_smile.png")
      ->setContent(localized("STAGE_1_4_HELLO"), HAlign::Left);
}

void Stage1_4Layer::addPipes() {
  addProp("Pipe_door_left.png", {0, 120}, kFrontZ);
  addWall(tiles(0, 8, 2.9f, 1));
  addWall(tiles(2, 8, 1, 20));
  addTrigger(tiles(0, 5, 1.5f, 1), [this] { travelThroughPipe(); });

  const float mapEnd = mapArea().right();
  addProp("Pipe_door_right.png", {}, kFrontZ)->setRightBottomPostion({mapEnd, 120});
  addWall({mapEnd - tiles(3), tiles(8), tiles(3), tiles(1)});
}

void Stage1_4Layer::travelThroughPipe() {
  playEffect("Audio_misc_4.mp3");
  teleportHero(Vec2{mapArea().right() - tiles(2), 120} + hero()->getCenter());
  getShitKing()->setScaleX(-1);
  flySlime_->setVisible(true);
}

/// The frame promises a step towards the king. But its brick must be knocked from below, over the chasm.
void Stage1_4Layer::addFalseStep() {
  constexpr Vec2 kCorner{792, 216};
  addProp("BrickFrame.png", kCorner);
  addHiddenBrick(kCorner, Shape::Box, kPropZ + 1);
}

void Stage1_4Layer::invokeOpeningSlime() {
  if (openingSlimeCount_ == kOpeningSlimes) return;
  if (++openingSlimeCount_ == 1) {
    playEffect("Audio_missile.mp3");
    hero()->notStandable = true;
    letThrough(addWall(tiles(23, 11, 1, 20)), [this](Sprite* other) { return !isHero(other); });
  }
  Slime* slime = addSlime({28.8f, 120});
  slime->setPicture("Slime_laugh.png");
  slime->setScaleX(-1);
  slime->setSpeed({11.5f, 0});
  slime->notStandable = true;
  onHeroTouch(slime, [this] { gotoFail(Cry::Yes, Boo::Yes); });
}

/// It jumps up before the flight, and down again in the middle of it.
void Stage1_4Layer::addWanderingJumpButton() {
  addTrigger(tiles(86, 0, 1, 20), [this] {
    raiseJumpButton();
    playEffect("Audio_spring.mp3");
  });
  addTrigger(tiles(51, 0, 1, 20), [this] {
    getDPadLayer()->restoreFunc1Position();
    playEffect("Audio_spring.mp3");
  });
}

void Stage1_4Layer::raiseJumpButton() {
  MyButton* button = getDPadLayer()->getBtnFunc1();
  button->setY(visibleSize().height - button->height() / 2 - 48);
}

void Stage1_4Layer::addCactus() {
  GameObject* cactus = addProp("Cactus_1.png", {1464, 0});
  cactus->createBox2dObjectWithPList(getWorld(), "Cactus.plist", "Cactus_1");
  // Only a dynamic body would feel the hunter's kinematic one.
  cactus->setBodyType(BodyType::Dynamic);
  cactus->setSensor(true);
  cactus->nodeFollowsBody = false;
  applyUpdate(cactus);
  cactus->onObjectBeginContact = [this, cactus](Sprite* other, const Contact&) {
    if (isHero(other)) {
      killHero(Cry::No);
    } else if (other == flySlime_ && !flySlimeDefeated_) {
      defeatHunter();
    } else {
      return;
    }
    cactus->setPicture("Cactus_2.png");
  };
}

void Stage1_4Layer::addHunter() {
  flySlime_ = add(makeFlySlime(), {1152, 264}, kPropZ + 1);
  flySlime_->setVisible(false);
  giveBody(flySlime_, {.type = BodyType::Kinematic, .sensor = true, .nodeDriven = true});
  onHeroTouch(flySlime_, [this] {
    if (flySlimeDefeated_) return;
    chasing_ = false;
    setHunterFace("FlySlime_emoji_smile.png");
    killHero(Cry::No);
  });
  addTrigger(tiles(61, 0, 1, 20), [this] { chasing_ = true; });
}

/// The hunter creeps after a hero on its right, and never lets him get past on its left.
void Stage1_4Layer::updateStage(float /*dt*/) {
  if (!chasing_) return;
  flySlime_->setX(flySlime_->x() >= hero()->x() ? hero()->x() : flySlime_->x() + 1);
  flySlime_->shift({0, (hero()->y() - flySlime_->y()) * kHunterClimb});
}

void Stage1_4Layer::defeatHunter() {
  setHunterFace("FlySlime_emoji_cute.png");
  chasing_ = false;
  flySlimeDefeated_ = true;
  flySlime_->stopAllActions();
  flySlime_->run(sequence(shudder(-20, 0.15f), delay(1), fadeOut(2.5f), call([this] { remove(flySlime_); })));
  playEffect("Audio_sting.mp3");
  reportAchievement("Knife");
}

void Stage1_4Layer::setHunterFace(std::string_view picture) {
  flySlime_->childByTag<GameObject>(kFlySlimeFaceTag)->setPicture(picture);
}

void Stage1_4Layer::addCeiling() {
  const Size map = getMap()->size();
  makePlatformObject({map.width / 2, map.height + 5}, {map.width, 10});
}

}  // namespace game
