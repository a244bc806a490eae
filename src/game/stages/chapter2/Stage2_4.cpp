/*
 * Builds a two-storey flying stage and runs its traps. initStageWithPhysics() places everything
 * once; after that, triggers, touch handlers and the per-frame update drive the play. Upstairs,
 * the lever's state decides whether the blowers are on, and the updraught, the slime and the fans
 * all go by it. Downstairs hinges on lowerViewOpen_: calculateViewPoint() sets it when a flying
 * hero sinks below the first view, and only then can startPushing() set the block and the big
 * slime moving. beforeFail() halts that pair again.
 */
#include "game/stages/chapter2/Stage2_4.h"

#include <box2d/b2_body.h>

#include "game/overlays/DPadLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Pickups.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

struct Stage2_4SceneRegister {
  static Scene* newInstance() { return Stage2_4Scene::create(); }
  // Registers during static initialisation. The string is the key the factory gets, so it has to
  // match the name the scene is asked for by.
  static inline const DynamicObjectFactory::Registration reg_{"Stage2_4Scene", newInstance};
};

constexpr float kUpperFloor = 552;
constexpr float kLowerFloor = 96;
/// The camera hides what lies left of this point and what lies below it, until the hero goes there.
constexpr Vec2 kFirstViewCorner{144, 288};

/// The sides of the first shaft, and where it opens into the lower storey.
constexpr float kShaftLeft = 456;
constexpr float kShaftRight = 600;
constexpr float kLowerCeiling = 264;

constexpr int kBlowerCount = 6;
constexpr float kBlowerWidth = 48;
constexpr float kBlowersLeft = 792;
constexpr float kBlowersRight = kBlowersLeft + kBlowerCount * kBlowerWidth;
/// A third more than the hero's weight.
constexpr float kUpdraught = 100;
constexpr float kPuffStartY = 633.6f;

/// A column of the upper storey, from its floor to beyond its ceiling.
constexpr Rect upperColumn(float column) {
  // Row 23 is the upper floor: 23 tiles of 24 units make 552.
  return tiles(column, 23, 1, 10);
}

Action fanTurning() {
  return forever(rotateBy(1.5f, -360));
}

// Each puff ends by starting the next, with a new picture and height, until stopAllActions()
// breaks the chain. Height and opacity are reset because the last round left the sprite raised and
// transparent.
void blowPuff(GameObject* puff, int highestRise) {
  puff->setPicture(fillIn("Air_%d.png", MiscUtil::getRandom(1, 8)));
  puff->setY(kPuffStartY);
  puff->setOpacity(255);
  puff->run(sequence(together(moveBy(0.4f, {0, MiscUtil::getRandom(30, highestRise)}), fadeOut(0.4f)),
                     call([puff, highestRise] { blowPuff(puff, highestRise); })));
}

/// Neighbours take turns.
void startPuff(GameObject* puff, int index, int highestRise) {
  // The 0.2 s wait is half of a puff's 0.4 s, so one neighbour is halfway through when the other
  // starts afresh.
  puff->run(
      sequence(delay(index % 2 == 0 ? 0 : 0.2f), call([puff, highestRise] { blowPuff(puff, highestRise); })));
}

}  // namespace

void Stage2_4Layer::initStageWithPhysics() {
  makePlatformObject({getMap()->width() / 2, getMap()->height()}, {getMap()->width(), 2});
  addCeilingSaws();
  addPipe();
  addWing(*this, {336, kUpperFloor});
  addSwitch();
  addSlimeTop();
  addBlowers();
  addBoard({7, 3}, {1392, 624}, localized(getTryCount() == 1 ? "STAGE_2_4_NO_WAY" : "STAGE_2_4_NO_WAY_2"),
           "HelloBoard_emoji_lady_smile.png");
  addFloorSaws();
  addPushBlock();
  addBigSlime();
  addStandardFinalShitKingT(7, 4);
  getShitKing()->setScaleX(-1);
}

Vec2 Stage2_4Layer::calculateViewPoint(Vec2 point) {
  // Only a living hero in fly mode opens the lower view, and nothing here closes it again. One who
  // merely falls down the shaft stays out of sight. The strip left of 144 is not remembered: it
  // shows only while he is in it.
  if (hero()->y() < kFirstViewCorner.y && !hero()->isDead && isInFlyMode(*this)) lowerViewOpen_ = true;
  const float left = hero()->x() < kFirstViewCorner.x ? 0 : kFirstViewCorner.x;
  const float bottom = lowerViewOpen_ ? 0 : kFirstViewCorner.y;
  return viewPointWithin({left, bottom, getMap()->width() - left, getMap()->height() - bottom}, point);
}

void Stage2_4Layer::updateStage(float /*dt*/) {
  const bool overBlowers =
      hero()->x() > kBlowersLeft && hero()->x() < kBlowersRight && hero()->y() > kUpperFloor;
  // Box2D clears applied forces after a step, so the push is renewed on every update.
  if (overBlowers && areBlowersOn() && !hero()->isDead)
    hero()->body->ApplyForceToCenter({0, kUpdraught}, true);
}

void Stage2_4Layer::beforeFail() {
  // The slime laughs at deaths by ceiling saw over the first five blowers, x from 792 to 1032. The
  // sixth is left out.
  if (diedOnCeiling_ && hero()->x() > kBlowersLeft && hero()->x() < kBlowersRight - kBlowerWidth)
    slimeTop_->laugh(hero()->position());
  // A kinematic body keeps its speed until told otherwise, so the block and the slime are stopped
  // by hand.
  setPushSpeed(0);
}

// The upper storey.

void Stage2_4Layer::addCeilingSaws() {
  std::vector<GameObject*> saws;
  // One saw per column, from 6 to 67. A saw's index is its column less 6, which the slices below
  // rely on.
  for (int i = 0; i < 62; ++i) {
    saws.push_back(giveBody(addProp("Saw_24.png", tiles(6 + i, 31), kFrontZ), {.sensor = true}));
    onHeroTouch(saws.back(), [this] {
      // Set before killHero(), so that beforeFail() finds it however soon it runs.
      diedOnCeiling_ = true;
      killHero();
    });
  }
  // Saws 13 to 18 hang in columns 19 to 24, exactly over the shaft from 456 to 600. The second
  // group hangs from column 55 to the end.
  dropSawsOnEntry(upperColumn(18.5f), {saws.begin() + 13, saws.begin() + 19});
  dropSawsOnEntry(upperColumn(66), {saws.begin() + 49, saws.end()});
}

void Stage2_4Layer::dropSawsOnEntry(Rect area, std::vector<GameObject*> saws) {
  addTrigger(area, [this, saws = std::move(saws)] {
    letAllFall(saws);
    playEffect("Audio_shit_fly.mp3");
  });
}

void Stage2_4Layer::addPipe() {
  pipe_ = addProp("Pipe_low.png", {168, 648}, kFrontZ);
  pipe_->setScaleY(-1);
  // The two walls leave columns 8 and 9 open, and the trigger fills that gap.
  addWall(tiles(7, 27, 1, 5));
  addWall(tiles(10, 27, 1, 5));
  addTrigger(tiles(8, 27.5f, 2, 1), [this] { playerIntoPipe(); });
}

void Stage2_4Layer::playerIntoPipe() {
  getDPadLayer()->setEnable(false);
  freezePlayer();
  hero()->setSpeed({});
  // From here the picture climbs without the body. spitOut joins the two again before the attempt
  // fails.
  hero()->nodeFollowsBody = false;
  const auto thump = [this](std::string_view file) {
    return sequence(delay(0.5f), call([this] { pipe_->run(shudder(5, 0.2f)); }), sound(file));
  };
  const Action spitOut = call([this] {
    hero()->nodeFollowsBody = true;
    gotoFail(Cry::Yes, Boo::Yes);
    reportAchievement("Pipe");
  });
  hero()->run(sequence(delay(0.2f), sound("Audio_into_pipe.mp3"), moveBy(1.5f, {0, hero()->height()}),
                       thump("Audio_hit_4.mp3"), thump("Audio_hit_3.mp3"), thump("Audio_hit_2.mp3"),
                       thump("Audio_hit_3.mp3"), delay(0.5f), sound("Audio_hit.mp3"), spitOut));
}

/// The lever's "on" is the blowers' "off".
void Stage2_4Layer::addSwitch() {
  swi_ = Lever::add(*this, {684, kUpperFloor});
  onHeroTouch(swi_, [this] { toggleSwitch(); });
}

void Stage2_4Layer::toggleSwitch() {
  // The hero's touch and the slime both come through here, so the fans and puffs change in step
  // with areBlowersOn().
  setAirBlowerOnOff(!swi_->toggle());
}

/// It guards the blowers against a hero who comes from the left, and only against him.
void Stage2_4Layer::addSlimeTop() {
  slimeTop_ = addSlime({732, 550}, kPropZ + 1);
  slimeTop_->laughFrameName = "Slime_pray_laugh.png";
  onHeroTouch(slimeTop_, [this] {
    gotoFail(Cry::Yes, Boo::Yes);
    slimeTop_->setPicture("Slime_laugh.png");
    slimeTop_->laugh();
  });
  // From the left the hero crosses column 31, which puts the slime on guard, then column 35, where
  // it acts. From the right he crosses column 48 first, and by column 35 the slime has given up.
  addRepeatingTrigger(upperColumn(31), [this] {
    playEffect("Audio_en.mp3");
    slimeTop_->setPicture("Slime_angry.png");
    slimeGaveUp_ = false;
  });
  addRepeatingTrigger(upperColumn(35), [this] { slimeRestartsBlowers(); });
  addTrigger(upperColumn(48), [this] { slimeGaveUp_ = true; });
}

void Stage2_4Layer::slimeRestartsBlowers() {
  // With the blowers already on, a toggle would switch them off.
  if (slimeGaveUp_ || areBlowersOn()) return;
  toggleSwitch();
  // Cut loose from its body, so that the shudder moves only the picture.
  slimeTop_->nodeFollowsBody = false;
  slimeTop_->setPicture("Slime_hands_up_laugh.png");
  slimeTop_->run(sequence(shudder(-24, 0.25f), showPicture("Slime_laugh.png")));
}

void Stage2_4Layer::addBlowers() {
  for (int i = 0; i < kBlowerCount; ++i) {
    GameObject* blower = addBlock("BrickAirBlower_frame.png", {kBlowersLeft + kBlowerWidth * i, kUpperFloor});
    GameObject* fan = fans_.emplace_back(GameObject::create("BrickAirBlower_inner.png", blower, 1));
    fan->setPosition(blower->getCenter() - Vec2{0, 4});
    fan->run(fanTurning());
    GameObject* puff =
        puffs_.emplace_back(addPropAround("Air_1.png", {blower->x(), kPuffStartY}, kPropZ - 1));
    puff->setOpacity(0);
    startPuff(puff, i, 80);
  }
}

void Stage2_4Layer::setAirBlowerOnOff(bool on) {
  for (int i = 0; i < kBlowerCount; ++i) {
    // Old actions go first. Otherwise switching on could give a puff two chains, and switching off
    // would let blowPuff() make it opaque again.
    fans_[i]->stopAllActions();
    puffs_[i]->stopAllActions();
    if (on) {
      fans_[i]->run(fanTurning());
      startPuff(puffs_[i], i, 60);
    } else {
      puffs_[i]->run(fadeOut(0.5f));
    }
  }
}

// The lower storey.

void Stage2_4Layer::addFloorSaws() {
  std::vector<GameObject*> rising;
  // Columns 15 to 54. The last six, from 49 on, are also kept in a list, to rise when the hero
  // enters column 49.
  for (int column = 15; column < 55; ++column) {
    GameObject* saw = addFloorSaw({tiles(column), kLowerFloor});
    if (column >= 49) rising.push_back(saw);
  }
  addTrigger(tiles(49, 4, 1, 10), [this, rising] {
    for (GameObject* saw : rising)
      giveBody(saw, {.type = BodyType::Kinematic, .sensor = true, .speed = {0, 5}});
    playEffect("Audio_shit_fly.mp3");
  });
}

GameObject* Stage2_4Layer::addFloorSaw(Vec2 corner) {
  GameObject* saw = giveBody(addProp("Saw_24.png", corner, kFrontZ), {.sensor = true});
  saw->setScaleY(-1);
  onHeroTouch(saw, [this] {
    gotoFail(Cry::Yes, Boo::Yes);
    if (lowerViewOpen_) playEffect("Audio_sting.mp3");
  });
  return saw;
}

void Stage2_4Layer::addPushBlock() {
  pushBlock_ =
      giveBody(addProp("HelloBoard_push.png", {139.2f, kLowerFloor}, 32), {.type = BodyType::Kinematic});
  // The king stands behind it. It would shove his body away from his picture, and the goal with it.
  letThrough(pushBlock_, [this](Sprite* other) { return other == getShitKing(); });
  pushBlock_->onPlayerBeginContact = [this](const Contact& contact) {
    if (contact.normal.x < 0) crushHero();
  };
  pushBlock_->setUpdateFunc([this](float /*dt*/) {
    // It plugs the shaft under a hero who has fled up it.
    const bool heroHasFled = hero()->y() > kLowerCeiling;
    // With the block's left edge at 500, it rolls on while the hero is below, but stops at once
    // when he is above 264, because 500 is past 456.
    if (pushBlock_->getMinX() > (heroHasFled ? kShaftLeft : kShaftRight)) setPushSpeed(0);
  });
  // The zone spans the shaft's columns up to row 10, or 240. That is below 288, so a flying hero
  // has opened the view before he gets here.
  addTrigger(tiles(19, 4, 6, 6), [this] { startPushing(); });
}

void Stage2_4Layer::addBigSlime() {
  bigSlime_ = Slime::create();
  bigSlime_->setPicture("Slime_idle_huge.png");
  bigSlime_->laughFrameName = "Slime_laugh_huge.png";
  bigSlime_->setScaleX(-1);
  add(bigSlime_.get(), {140.8f - bigSlime_->width(), 94}, 33);
  bigSlime_->createBox2dObjectWithPolyShape(getWorld());
  bigSlime_->setBodyType(BodyType::Kinematic);
  bigSlime_->setSensor(true);
  applyUpdate(bigSlime_);
  for (const auto& [picture, z] :
       {std::pair{"Slime_huge_push_hand_back.png", -1}, {"Slime_huge_push_hand_front.png", 1}}) {
    auto* hand = GameObject::create(picture, bigSlime_, z);
    hand->setPosition(bigSlime_->getCenter());
    hand->setScaleX(-1);
  }
}

void Stage2_4Layer::startPushing() {
  if (!lowerViewOpen_ || hasEnded()) return;
  playEffect("Audio_en.mp3");
  addCalcTimeJob(1, [this] {
    // The hero may have died during the second's wait, and the pair must then stay still.
    if (!hasEnded()) setPushSpeed(7);
  });
}

void Stage2_4Layer::crushHero() {
  killHero();
  // The hero can touch the block again after his death, but the slime laughs once.
  if (bigSlime_->hasLaughed) return;
  bigSlime_->stopAllActions();
  bigSlime_->setBodyType(BodyType::Dynamic);
  bigSlime_->laugh();
}

// Two separate bodies act as one here. Changing the speed of only one would part the slime's hands
// from the block.
void Stage2_4Layer::setPushSpeed(float speed) {
  pushBlock_->setSpeedX(speed);
  bigSlime_->setSpeedX(speed);
}

}  // namespace game
