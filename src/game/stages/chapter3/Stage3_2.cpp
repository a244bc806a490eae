/*
 * Sets up a stage that is crossed out and back, with pieces that act on one another. The hedge
 * falls when the hero comes down on it or takes the red mark. The beast, woken by a trigger or the
 * first bullet, walks left and breaks what it meets from fragile_, the hedge included. The spiked
 * step falls on the way back and, once landed, is solid for the beast. Contacts tell these objects
 * apart by pointer, and leave landing the step and breaking things to doJob(). cover_ and cnm_
 * turn null when destroyed, so later code tests them first.
 */
#include "game/stages/chapter3/Stage3_2.h"

#include <algorithm>

#include "game/overlays/DPadLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/GoSign.h"
#include "game/stages/common/Pickups.h"

namespace game {
namespace {

struct Stage3_2SceneRegister {
  static Scene* newInstance() { return Stage3_2Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage3_2Scene", newInstance};
};

/// The camera shows nothing left of this until the hero goes there.
constexpr float kFalseEdge = 696;
constexpr float kPitX = 1512;

}  // namespace

void Stage3_2Layer::initStageWithPhysics() {
  // Closes the top of the map, since this hero can fly.
  addWall({0, getMap()->height(), getMap()->width(), 2});
  hello_ = addBoard({8, 4}, {336, 312}, localized("STAGE_3_2_HELLO_PROMPT_1"), "HelloBoard_emoji_smile.png");
  addGoSign();
  addCover();
  addRedMark();
  addFramedBrick();
  addFallingStep();
  addPit();
  addGunBrick();
  addCnm();
  addWing(*this, {2256, 120}, [this] { say("STAGE_3_2_HELLO_PROMPT_ONLY_WING_1"); });
  addPoisonBrick();
  addDarts();
  addKing();
}

Vec2 Stage3_2Layer::calculateViewPoint(Vec2 point) {
  // The hero starts at 816, so the view is held at 696 at first; only when he is left of 696 does
  // its limit go down to 0.
  return viewPointBetween(hero()->x() >= kFalseEdge ? kFalseEdge : 0, getMap()->width(), point);
}

void Stage3_2Layer::beforeFail() {
  hello_->setEmoji("HelloBoard_emoji_cute.png");
  redMark_->isVisible() ? mockBareHead() : say("STAGE_3_2_HELLO_PROMPT_4");
}

void Stage3_2Layer::mockBareHead() {
  say(isInFlyMode(*this) ? "STAGE_3_2_HELLO_PROMPT_ONLY_WING_2" : "STAGE_3_2_HELLO_PROMPT_2");
}

void Stage3_2Layer::addGoSign() {
  GoSign* sign = GoSign::add(getMap(), {744, 312}, 1);
  delayRun(2, [sign] { sign->urge(1); });
}

// The hedge and its bait.

void Stage3_2Layer::addCover() {
  cover_ = addProp("Cover.png", {1032, 192});
  cover_->createBox2dObjectWithPList(getWorld(), "Cover.plist", "Cover");
  cover_->onPlayerBeginContact = [this](const Contact& contact) {
    if (contact.isFromAbove()) dropCover();
  };
  fragile_.push_back(cover_);
}

void Stage3_2Layer::dropCover() {
  if (!cover_) return;
  coverDropped_ = true;
  cover_->setFriction(0.2f);
  letFall(cover_);
  playEffect("Audio_shit_fly.mp3");
}

void Stage3_2Layer::addRedMark() {
  redMark_ = addProp("QuestionMark.png", {0, 124}, 9);
  redMark_->setX(1176);
  // Node-driven, because the hops move the picture by an action and the body has to come along.
  giveBody(redMark_, {.type = BodyType::Kinematic,
                      .size = {redMark_->width() + 5, redMark_->height()},
                      .sensor = true,
                      .nodeDriven = true});
  onHeroTouch(redMark_, [this] {
    if (!redMark_->isVisible() || !cover_) return;
    redMark_->setVisible(false);
    playEffect("Audio_ao.mp3");
    dropCover();
    if (!isInFlyMode(*this)) playEffect("Audio_laugh.mp3");
    say(isInFlyMode(*this) ? "STAGE_3_2_HELLO_PROMPT_5" : "STAGE_3_2_HELLO_PROMPT_3");
  });
  hero()->onJump = [this] { dodgeWithRedMark(); };
}

/// It hops to where the hero means to land, and back at his next jump.
void Stage3_2Layer::dodgeWithRedMark() {
  const bool isHeroNear = hero()->x() > 1080 && hero()->x() < 1272 && hero()->y() < 864;
  if (!redMark_->isVisible() || !isHeroNear || !cover_ || coverDropped_) return;
  playEffect("Audio_spring.mp3");
  // Odd jumps send it right and even ones back: 1176, 1224, 1176. Jumps outside the range above
  // are not counted.
  redMark_->run(moveBy(0.3f, {++jumpCount_ % 2 == 1 ? 48 : -48, 0}));
}

/// Whoever cannot leave the outline alone has put a brick in the hedge's way.
void Stage3_2Layer::addFramedBrick() {
  constexpr Vec2 kCorner{912, 192};
  GameObject* frame = addProp("BrickFrame.png", kCorner, 9);
  UnknownBrick* brick = addHiddenBrick(kCorner, Shape::Box);
  brick->onKnock = [frame] { frame->setVisible(false); };
  // The hedge passes the brick while it is hidden; once knocked into view, the brick gets in its
  // way.
  letThrough(cover_, [brick](Sprite* other) { return other == brick && !brick->isVisible(); });
}

// The pit.

/// It waits for the way back.
void Stage3_2Layer::addFallingStep() {
  step_ = addBlock("Brick_3x2.png", {kPitX, 384}, 11);
  for (int column = 0; tiles(column) < step_->width(); ++column) {
    GameObject::create("Saw.png", step_, 1)->setLeftTopPostion(tiles(column, 0));
  }
  step_->onPlayerBeginContact = [this](const Contact& contact) {
    if (contact.isFromBelow()) killHero(Cry::No);
  };
  // The trigger at column 68 exists only after the one at 71 has been reached, so the outward
  // crossing of 68 does nothing.
  addTrigger(tiles(71, 5, 1, 20), [this] { addTrigger(tiles(68, 0, 1.1f, 20), [this] { letFall(step_); }); });
}

void Stage3_2Layer::addPit() {
  for (int i = 0; i < 6; ++i) addProp("Saw.png", {kPitX + tiles(i), 0})->setScaleY(-1);

  SensorObject* floor = addWall(tiles(63, 0, 6, 1));
  floor->notStandable = true;
  // Only the step meets this floor; the hero falls through to the strip below, which kills him.
  letThrough(floor, [this](Sprite* other) { return other != step_; });
  floor->onObjectBeginContact = [this](Sprite* other, const Contact&) {
    // Box2D locks its world during contact callbacks, so moving the body and changing its type are
    // left to a job.
    if (other == step_) doJob([this] { landStep(); });
  };

  SensorObject* deathStrip = addWall(tiles(63, -1, 6, 1));
  letThrough(deathStrip, [this](Sprite* other) { return !isHero(other); });
  onHeroTouch(deathStrip, [this] { killHero(Cry::No); });
}

void Stage3_2Layer::landStep() {
  brickLanded_ = true;
  // Snaps the step to the top of the one-row floor and carries the body along before it is made
  // static. From here on brickLanded_ keeps the beast from passing through it.
  step_->setLeftBottomPostion({kPitX, 24});
  step_->forceUpdateBox2dTransformByNode();
  step_->setBodyType(BodyType::Static);
}

// The beast.

void Stage3_2Layer::addGunBrick() {
  UnknownBrick* brick = addQuestionBrick({1848, 216}, Shape::Edges);
  brick->onUsedUp = [this, brick] {
    auto* gun = GameObject::create("Gun.png");
    riseFromBrick(gun, brick, 0.5f, [this, gun] { offerGun(*this, gun); });
  };
  fragile_.emplace_back(brick);
  for (const int x : {1800, 1896}) {
    fragile_.emplace_back(addBlock("UnknownBrickOver.png", {x, 216}));
  }
}

void Stage3_2Layer::addCnm() {
  cnm_ = Creature::create("Cnm.png");
  cnm_->setAnchor({0.272f, 0.009f});
  cnm_->setPosition({2064, 120});
  getMap()->addChild(cnm_, kFrontZ);
  cnm_->createBox2dObjectWithPList(getWorld(), "Cnm.plist", "Cnm");
  letFall(cnm_);
  cnm_->notStandable = true;
  setCnmHooks();
  addHealthLbl();
  addTrigger(tiles(81, 5, 1, 20), [this] {
    wakeCnm();
    if (cnm_ && !cnm_->isDead) playEffect("Audio_en.mp3");
  });
}

void Stage3_2Layer::setCnmHooks() {
  letHeroThrough(cnm_);
  letThrough(cnm_, [this](Sprite* other) { return other == step_ && !brickLanded_; });
  cnm_->onObjectBeginContact = [this](Sprite* other, const Contact&) { trample(other); };
  onHeroTouch(cnm_, [this] { cnmTouched(); });
  cnm_->setUpdateFunc([this](float) {
    // Set again at each update, so that bumping into things does not slow the beast for good.
    if (cnmWalking_ && cnm_) cnm_->setSpeed({-2, 0});
  });
}

void Stage3_2Layer::addHealthLbl() {
  healthLbl_ = addLabel(cnm_, "", "", 16, {73, 76});
  refreshHealthLbl();
}

void Stage3_2Layer::wakeCnm() {
  cnmWalking_ = true;
  firstHitDone_ = true;
}

void Stage3_2Layer::trample(Sprite* other) {
  const auto found = std::ranges::find(fragile_, other, &Ref<GameObject>::get);
  if (found == fragile_.end()) return;
  doJob([this, object = found->get()] {
    broken(object);
    if (object == cover_) cover_ = nullptr;
  });
  // Dropped from the list at once, so that a second contact before the job runs finds nothing to
  // break.
  fragile_.erase(found);
}

void Stage3_2Layer::cnmTouched() {
  // While it topples the beast still kills, for cnmDying_ is set only after the two seconds of
  // turning; a negative rotation tells such a death apart.
  if (hasEnded() || cnmDying_) return;
  cnmWalking_ = false;
  cnm_->setSpeed({});
  killHero();
  if (cnm_->rotation() < 0) reportAchievement("Cnm");
}

void Stage3_2Layer::bulletWithObjectBeginContactCallback(GameObject* bullet, Sprite* other, const Contact&) {
  // One bullet can meet two parts of the beast's body at once.
  if (other != cnm_ || cnm_->isDead || std::exchange(bullet->isTriggered, true)) return;
  remove(bullet);
  --cnmHealth_;
  refreshHealthLbl();
  if (cnmHealth_ > 0) {
    playEffect("Audio_slime_hurt.mp3");
    cnm_->mySetSpriteFrame("Cnm_cute.png");
    cnm_->after(0.2f, [cnm = cnm_.get()] { cnm->mySetSpriteFrame("Cnm.png"); });
  } else {
    playEffect("Audio_monster_dead.mp3");
  }
  // Waking is not repeated for later hits: that would set the beast walking again after it has
  // stopped over the hero or begun to topple.
  if (!firstHitDone_) wakeCnm();
}

void Stage3_2Layer::refreshHealthLbl() {
  healthLbl_->setText(fillIn("HP\n%d/%d", cnmHealth_, kCnmHealth));
  // Hits take off one at a time and no longer count once isDead is set, so zero is met once.
  if (cnmHealth_ == 0) toppleCnm();
}

/// It falls towards whoever shot it.
void Stage3_2Layer::toppleCnm() {
  cnmWalking_ = false;
  cnm_->isDead = true;
  cnm_->setFixedRotation(false);
  cnm_->nodeFollowsBody = false;
  getDPadLayer()->removeBtnFunc2();
  // Fire is released by hand, since the button that would report it has just been removed.
  funcTouchStateUpdate(eFuncType::Fire, eFuncState::Released);
  cnm_->run(sequence(rotateBy(2, -90), call([this] { cnmDying_ = true; }), delay(0.5f), fadeOut(1),
                     call([this] { remove(std::exchange(cnm_, nullptr)); })));
}

void Stage3_2Layer::addPoisonBrick() {
  UnknownBrick* brick = addQuestionBrick({2496, 312}, Shape::Edges);
  brick->onUsedUp = [this, brick] {
    auto* poison = GameObject::create("Thumb_poison_1.png");
    // It gets its body only after the half second of rising, so it cannot be touched before.
    riseFromBrick(poison, brick, 0.5f, [this, poison] { giveBody(poison, {.sensor = true}); });
    onHeroTouch(poison, [this, poison] {
      if (hasEnded()) return;
      poison->setVisible(false);
      playEffect("Audio_hero_dual_death.mp3");
      gotoFail(Cry::Yes, Boo::Yes);
    });
  };
}

// Behind the start.

void Stage3_2Layer::addDarts() {
  std::vector<GameObject*> darts;
  for (int column = 14; column <= 26; ++column) {
    GameObject* dart = darts.emplace_back(GameObject::create("Dart.png", getMap(), kPropZ));
    dart->setLeftTopPostion(tiles(column, 20.3f));
    letHeroThrough(giveBody(dart, {.friction = 0.1f}));
    makeDeadly(dart, [this] { mockBareHead(); });
  }
  // Column 20 is the middle of the 13 darts at 14 to 26, so they come down on both sides of the
  // hero at once.
  addTrigger(tiles(20, 5, 1, 20), [this, darts] {
    playEffect("Audio_ao.mp3");
    letAllFall(darts);
  });
}

void Stage3_2Layer::addKing() {
  addStandardFinalShitKingT(3, 5);
  getShitKing()->setScaleX(-1);
  applyUpdate(getShitKing());  // The hedge can shove him.
  addTrigger(tiles(5, 5, 1, 20), [this] {
    hello_->setEmoji("HelloBoard_emoji_cute.png");
    // The IQ is filled in when the hero gets here, not when the stage is built.
    hello_->setContent(fillIn(localized("STAGE_3_2_HELLO_PROMPT_6"), getParentScene()->getCurrentIQ()));
  });
}

}  // namespace game
