/*
 * Runs a stage made of a pipe to drag, a platform that splits, two missiles, a gorge with sinking
 * towers, and a far bank with a tree, a pair of slabs and a big slime. initStageWithPhysics builds
 * it all and hooks up contacts and triggers. Many of these only set flags, which updateStage reads
 * on each frame to move the towers and the upper slab, check the missiles and carry the hero.
 * Jumps arrive through the hero's onJump. The missiles and the whole platform are set to null when
 * they go, so test them before use.
 */
#include "game/stages/chapter4/Stage4_1.h"

#include <algorithm>

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Drag.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

// The static member is built at program start, which registers the scene under its name without a
// call from here.
struct Stage4_1SceneRegister {
  static Scene* newInstance() { return Stage4_1Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage4_1Scene", newInstance};
};

constexpr int kPipeZ = 31;
/// Where the mouth of the starting pipe can be.
constexpr float kPipeIn = 72;
// The two limits leave the pipe 72 pixels of travel.
constexpr float kPipeOut = 144;
constexpr Vec2 kPlatformCorner{192, 192};
constexpr float kPlatformThickness = 46;
/// The underside of the upper missile.
constexpr float kMissileClearance = 360;
constexpr float kTreeX = 1536;
constexpr float kFarBank = 144;

void slideWithBody(GameObject* object, float x) {
  object->moveWithBody({x, object->y()});
}

}  // namespace

void Stage4_1Layer::initStageWithPhysics() {
  addSaveSensorT(31.1f, {31.5f, 15});
  addSaveSensorT(74, {74, 6});
  addSplittingPlatform();
  addStartingPipe();
  hero()->onJump = [this] { playerJumped(); };
  addSawPipe();
  addQuestionMark({516, 168}, 0, kPropZ, [this] { missileOut(); });
  addTower(tower1_, {996, 312});
  addTower(tower2_, {1212, 408});
  addBrickOverTower();
  addTree();
  addSlabs();
  addBigSlime();
}

void Stage4_1Layer::updateStage(float /*dt*/) {
  // The three sinkers are used without a test, so they must all have been built before the first
  // update.
  updateSinker(tower1_);
  updateSinker(tower2_);
  updateSinker(ptTop_);
  updateMissiles();
  carryRider();
}

void Stage4_1Layer::playerJumped() {
  jumpedOnPt1Logic();
  // Jumping off stops the fall at once. Landing again starts it anew.
  for (Sinker* sinker : {&tower1_, &tower2_, &ptTop_}) {
    if (hero()->standOn(sinker->object)) sinker->sinking = false;
  }
  if (bigSlimeRolling_ && bigSlime_->canJump()) bigSlime_->jump();
}

// The pipe, and the platform that is just out of its reach.

void Stage4_1Layer::addStartingPipe() {
  pipe_ = GameObject::create("Pipe_144_left.png", getMap(), kPipeZ);
  pipe_->setRightTopPostion({kPipeIn, 456});
  pipeEmoji_ = GameObject::create("Brick_pure_emoji_smile.png", pipe_, 1);
  pipeEmoji_->setPosition({pipe_->width() - 24, pipe_->height() / 2});
  topBoard_ = addPipeBoard(18.5f);
  bottomBoard_ = addPipeBoard(14);
  applyDragPipeLogic();
}

GameObject* Stage4_1Layer::addPipeBoard(float row) {
  const Rect area = tiles(-3, row, 6, 0.5f);
  SensorObject* board = addWall(area);
  board->setPosition(area.middle());
  // Kinematic, so that the boards can travel with the pipe and yet not be pushed by the hero.
  board->setBodyType(BodyType::Kinematic);
  return board;
}

void Stage4_1Layer::applyDragPipeLogic() {
  const auto grabbed = [this] { return pipeEmoji_->setPicture("Brick_pure_emoji_hurt.png"); };
  const auto released = [this](const Touch&) { pipeEmoji_->setPicture("Brick_pure_emoji_smile.png"); };
  listenForDrags(pipe_, {.handle = pipe_.get(),
                         .grabbed = grabbed,
                         .moved = [this](Vec2 delta) { slidePipe(delta.x); },
                         .released = released});
}

/// The hero has no friction, so the floor would slide away under him if he were not moved too.
void Stage4_1Layer::slidePipe(float distance) {
  const float mouth = pipe_->getMaxX();
  // Clamps the mouth, then turns it back into a distance: with the mouth at 130, a drag of 30
  // moves the pipe by only 14. The hero gets that same distance, not the finger's.
  const float slide = std::clamp(mouth + distance, kPipeIn, kPipeOut) - mouth;
  pipe_->shift({slide, 0});
  // The boards take over the pipe's x instead of adding the distance, so they cannot drift from
  // it.
  slideWithBody(topBoard_, pipe_->x());
  slideWithBody(bottomBoard_, pipe_->x());
  if (hero()->standOn(bottomBoard_))
    slideWithBody(hero(), std::max(hero()->x() + slide, Player::kBodySize.width));
}

void Stage4_1Layer::addSplittingPlatform() {
  pt_ = addProp("Float2.png", kPlatformCorner);
  giveBody(pt_, {.type = BodyType::Kinematic, .size = {120, kPlatformThickness}});
}

/// For the hero who tries to jump the gap.
void Stage4_1Layer::jumpedOnPt1Logic() {
  // A null platform has split already. Only a jump from the lower board counts.
  if (!pt_ || !hero()->standOn(bottomBoard_)) return;
  GameObject* left = addPlatformHalf("Float2_left.png", kPlatformCorner, -78);
  onHeroTouch(left, [this] { leftHalfTouched_ = true; });
  // Starts where the left half ends, so the two look whole until they slide apart, 78 pixels each.
  addPlatformHalf("Float2_right.png", {left->getMaxX(), left->getMinY()}, 78);
  remove(pt_);
  pt_ = nullptr;
  // Repeats, because a crossing made before the left half was touched must not use it up.
  addRepeatingTrigger(tiles(10.5f, 10, 1, 20), [this] {
    if (leftHalfTouched_) dropFish();
  });
}

GameObject* Stage4_1Layer::addPlatformHalf(std::string_view picture, Vec2 corner, float slide) {
  GameObject* half = addProp(picture, corner, kFrontZ);
  half->run(moveBy(0.25f, {slide, 0}));
  // The slide moves the node, so the node has to take the body with it.
  return giveBody(
      half, {.type = BodyType::Kinematic, .size = {half->width(), kPlatformThickness}, .nodeDriven = true});
}

void Stage4_1Layer::dropFish() {
  playEffect("Audio_missile.mp3");
  GameObject* fish = addPropAround("Fish_1.png", {264, 480});
  // Kinematic and a sensor: it falls at a steady speed and nothing stops it.
  giveBody(fish, {.type = BodyType::Kinematic, .sensor = true, .speed = {0, -15}});
  fish->setScaleY(-1);
  fish->run(loopAnimation(numbered("Fish_%d.png", 1, 2), 0.3f));
  onHeroTouch(fish, [this] { gotoFail(Cry::Yes, Boo::Yes); });
}

// The missiles. The lower one is the step up to the cliff, and the upper one the ferry over the gorge.

void Stage4_1Layer::addSawPipe() {
  auto* pipe = GameObject::create("Pipe_72_right.png", getMap(), kPipeZ);
  pipe->setRightBottomPostion({744, 120});
  giveBody(pipe)->onPlayerBeginContact = [this, pipe](const Contact& contact) {
    // Brushing the pipe from the side does no harm. Contact from above or below brings out the
    // saw.
    if (contact.isFromSide()) return;
    pipe->setPicture("Pipe_72_right_with_saw.png");
    killHero();
  };
}

void Stage4_1Layer::missileOut() {
  playEffect("Audio_missile.mp3");
  // Starts from where the player has left the pipe: x is 24 with the pipe in, and 96 with it fully
  // out.
  missile1_ = addMissile({pipe_->getMaxX() - 48, 384}, 6);
  // Passes through everything but the hero, and the hidden brick once that shows.
  letThrough(missile1_,
             [this](Sprite* other) { return other == hiddenUn_ ? !other->isVisible() : !isHero(other); });
  missile2_ = addMissile({696, 180}, -4);
  missile2_->setScaleX(-1);
}

GameObject* Stage4_1Layer::addMissile(Vec2 centre, float speed) {
  GameObject* missile = addPropAround("Missile_1.png", centre, kFrontZ);
  giveBody(missile, {.type = BodyType::Kinematic, .speed = {speed, 0}});
  // A landing on top is harmless, while any other touch kills, except that of the upper missile
  // once it has passed the tree.
  missile->onPlayerBeginContact = [this, missile](const Contact& contact) {
    if (isHeroAbove(missile, contact)) {
      missile->setPicture("Missile_2.png");
    } else if (missile != missile1_ || !missile1PassedEnd_) {
      killHero();
    }
  };
  // Box2D enables a contact again on each step, so it must be disabled here every time. Otherwise
  // the missile would shove the hero.
  missile->onPlayerPreSolve = [this, missile](const Contact& contact) {
    if (!isHeroAbove(missile, contact)) contact.disable();
  };
  return missile;
}

bool Stage4_1Layer::isHeroAbove(const GameObject* missile, const Contact& contact) const {
  // Allows 4 pixels of overlap: with the missile's top at 400, the hero's feet must be above 396.
  return !contact.isFromSide() && hero()->getMinY() > missile->getMaxY() - 4;
}

void Stage4_1Layer::updateMissiles() {
  // The exchange comes after the test of position, so the tower is judged just once, as the
  // missile passes 1176. The tower starts with its top at 408 and must have sunk to 360 by then,
  // 48 pixels down.
  if (missile1_ && missile1_->getMaxX() > 1176 && !std::exchange(missile1PassedTower_, true) &&
      tower2_.object->getMaxY() > kMissileClearance) {
    blowUp(missile1_);
    playEffect("Audio_bomb.mp3");
    reportAchievement("Accident");
  }
  // Tested again, since the step above may have blown it up.
  if (missile1_ && missile1_->getMaxX() > kTreeX && !std::exchange(missile1PassedEnd_, true)) fadeMissile1();
  if (missile2_ && missile2_->getMinX() < 312) {
    blowUp(missile2_);
    playEffect("Audio_bomb.mp3");
  }
}

/// It drops its rider on the tree.
void Stage4_1Layer::fadeMissile1() {
  missile1_->run(fadeOut(0.3f));
  // The rider falls after 0.2 seconds, before the fade has ended. Being no longer standable also
  // ends the ride in carryRider.
  addCalcTimeJob(0.2f, [this] {
    missile1_->setSensor(true);
    missile1_->notStandable = true;
  });
}

// Takes the member itself by reference in order to clear it. The explosion and the test for a
// rider both need the missile, so they come before its removal.
void Stage4_1Layer::blowUp(Ref<GameObject>& missile) {
  explode(getMap(), missile->position(), kFrontZ);
  if (hero()->standOn(missile)) {
    hero()->setVisible(false);
    gotoFail(Cry::Yes, Boo::Yes);
  }
  remove(missile);
  missile = nullptr;
}

/// Having no friction, the hero is lent the speed of the missile that he stands on.
void Stage4_1Layer::carryRider() {
  // Stays 0 when he stands on neither, which ends the loan.
  float speed = 0;
  for (const GameObject* missile : {missile1_.get(), missile2_.get()}) {
    if (missile && !missile->notStandable && hero()->standOn(missile)) speed = missile->getSpeed().x;
  }
  // An idle hero is set idling anew only when the speed has changed, so that he takes it up
  // without having to move.
  if (std::exchange(hero()->extraSpeedX, speed) != speed && hero()->isIdle) hero()->idle(true);
}

// The gorge.

void Stage4_1Layer::addTower(Sinker& tower, Vec2 top) {
  tower = {.object = addPropAround("Tower.png", top), .gravityScale = 0.5f};
  const float height = tower.object->height();
  // Turns the given point from the centre into the top edge.
  tower.object->shift({0, -height / 2});
  giveBody(tower.object, {.type = BodyType::Kinematic, .size = {74, height - 2}});
  // The callback keeps a reference to the tower, so it must be given a member, never a local.
  tower.object->onObjectBeginContact = [this, &tower](Sprite* other, const Contact& contact) {
    if (isHero(other) && !contact.isFromSide()) tower.sinking = true;
  };
}

void Stage4_1Layer::updateSinker(Sinker& sinker) {
  GameObject* object = sinker.object;
  // Feet more than 5 pixels below the top mean that he has slipped off beside it.
  if (hero()->getMinY() < object->getMaxY() - 5) sinker.sinking = false;
  if (sinker.sinking && !hasEnded()) {
    letFall(object, sinker.gravityScale);
  } else if (&sinker != &ptTop_ || !upperSlabDropping_) {
    // Without a rider, or after the end, it stops where it is and does not rise again. The upper
    // slab is left out once it has been dropped, or this would halt it in mid-air.
    object->setSpeed({});
    object->setBodyType(BodyType::Kinematic);
  }
}

/// It spoils the jump between the towers, and once it shows it stops the missile too. Three knocks break it.
void Stage4_1Layer::addBrickOverTower() {
  hiddenUn_ = addHiddenBrick({1008, 384}, Shape::Box);
  // Box2D reports no contact between two bodies when neither is dynamic. The missile is kinematic,
  // so the brick must be dynamic to notice it.
  giveBody(hiddenUn_, {.type = BodyType::Dynamic, .nodeDriven = true});
  hiddenUn_->knockCount = 3;
  hiddenUn_->onUsedUp = [this] {
    if (!std::exchange(hiddenUn_->isTriggered, true)) broken(hiddenUn_);
  };
  hiddenUn_->onObjectBeginContact = [this](Sprite* other, const Contact&) {
    if (other != missile1_ || !hiddenUn_->isVisible()) return;
    // Box2D does not let a body be destroyed inside a contact callback, so this goes through a
    // job. The missile may be gone when the job runs, hence the second test.
    doJob([this] {
      if (missile1_) blowUp(missile1_);
    });
  };
}

// The far bank.

void Stage4_1Layer::addTree() {
  GameObject* tree = addPropAround("TinyTree.png", {kTreeX, kFarBank}, -1);
  // Puts the anchor 12 pixels above the bottom of the picture, so that the tree turns about its
  // foot.
  tree->setAnchor({0.5f, 12 / tree->height()});
  giveBody(tree, {.type = BodyType::Kinematic,
                  .size = {36, 120},
                  .offset = {0, 48},
                  .sensor = true,
                  .nodeDriven = true});
  // Lets the body turn with the tree when it falls.
  tree->setFixedRotation(false);
  onHeroTouch(tree, [this, tree] {
    killHero();
    tree->setPicture("TinyTree_with_saw.png");
  });
  const auto fell = [this, tree] {
    tree->run(rotateTo(0.3f, -90));
    gotoFail(Cry::Yes, Boo::Yes);
    tree->setPicture("TinyTree_with_saw.png");
  };
  addTrigger(tiles(60, 6, 4, 5), fell, Shape::Edges);
}

/// The way between the two is a press. The way over them is safe.
void Stage4_1Layer::addSlabs() {
  constexpr int kSlabZ = 8;
  ptBottom_ = giveBody(addProp("Float2_144.png", {1896, 240}, kSlabZ));
  GameObject* upper = giveBody(addProp("Float2_144.png", {1896, 384}, kSlabZ), {.type = BodyType::Kinematic});
  upper->setScaleY(-1);
  upper->onObjectBeginContact = [this](Sprite* other, const Contact& contact) {
    if (isHero(other) && contact.normal.y > 0) ptTop_.sinking = true;
  };
  ptTop_ = {.object = upper, .gravityScale = 0.8f};
  // The strip is 0.4 tiles wide and starts 0.2 to the left of the slab's x, so it runs through its
  // middle.
  addTrigger(tiles(upper->x() / kTileSize - 0.2f, 12, 0.4f, 3), [this] { dropUpperSlab(); });
}

void Stage4_1Layer::dropUpperSlab() {
  // Tells updateSinker to keep its hands off, as it would otherwise make the slab kinematic again
  // on the next frame.
  upperSlabDropping_ = true;
  ptTop_.object->setBodyType(BodyType::Dynamic);
  ptTop_.object->onPlayerBeginContact = [this](const Contact& contact) {
    if (!contact.isFromBelow()) return;
    gotoFail(Cry::No, Boo::Yes);
    playEffect("Audio_spring.mp3");
  };
}

/// Its jump lasts as long as the hero's, unless he cuts his short against the lower slab.
void Stage4_1Layer::addBigSlime() {
  bigSlime_ = Slime::create();
  bigSlime_->setPicture("BigSlime.png");
  bigSlime_->setPosition({2520, kFarBank + bigSlime_->height() / 2});
  getMap()->addChild(bigSlime_, kPropZ - 1);
  bigSlime_->createBox2dObjectWithPolyShape(getWorld(), {bigSlime_->width() - 16, bigSlime_->height() - 2});
  applyUpdate(bigSlime_);
  // The king is let through only when the slime rolls. Until then he stands on top of it.
  letThrough(bigSlime_, [this](Sprite* other) {
    return other == ptTop_.object || other == ptBottom_ || isHero(other) ||
           (bigSlimeRolling_ && other == getShitKing());
  });
  onHeroTouch(bigSlime_, [this] { gotoFail(Cry::Yes, Boo::Yes); });

  // The slime's top is in pixels, and the king is placed in tiles.
  addStandardFinalShitKingT(104.375f, bigSlime_->getMaxY() / kTileSize);
  applyUpdate(getShitKing());
  addTrigger(tiles(92, 6, 1, 20), [this] { rollBigSlime(); });
}

void Stage4_1Layer::rollBigSlime() {
  // From now on the slime jumps along with the hero, and the king no longer rests on it.
  bigSlimeRolling_ = true;
  bigSlime_->setSpeed({-4, 0});
  bigSlime_->run(forever(rotateBy(2, -360)));
  // Throws the king upward as the slime leaves from under him.
  getShitKing()->setSpeed({0, 16});
}

}  // namespace game
