/*
 * Sets up a castle stage whose parts wait for the hero and act through triggers, contact hooks and
 * update functions. The longest chain is the birds': beginBird sends one, it drops something once
 * it has passed the hero, and landDropping calls beginBird again, until the last landing opens the
 * door. Behind the door the king has one answer for a hero who walks in and another for one who
 * comes down behind him; kingTouched settles both. The hooks read members such as prayingSlime_
 * when they run, so setup has to fill those before play.
 */
#include "game/stages/chapter3/Stage3_4.h"

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Bird.h"
#include "game/stages/common/Bridge.h"

namespace game {
namespace {

// Constructing the static member at program start is what registers the scene under its name.
struct Stage3_4SceneRegister {
  static Scene* newInstance() { return Stage3_4Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage3_4Scene", newInstance};
};

constexpr Rect kBridge = tiles(31, 4, 12, 1);
constexpr float kCastleWall = 1557.6f;
/// The camera hides the yard behind the castle until the hero is on the roof.
constexpr float kFalseEdge = 2088;
// birdIndex_ starts at -1 and stops here: with three birds they are 0, 1 and 2.
constexpr int kLastBird = Bird::kKinds - 1;

void playWarCry() {
  if (LocalizeManager::sharedInstance()->isChinese()) playEffect("Audio_velmoth.mp3");
}

}  // namespace

void Stage3_4Layer::initStageWithPhysics() {
  addSaveSensorT(28, {28, 5});
  // The scene starts with this flag set. Reaching column 28, which the save sensor is given too,
  // clears it, so that a later restart goes without the curtain.
  addTrigger(tiles(28, 5, 1, 20), [this] { getParentScene()->needTransitionOnRestart = false; });
  addTrigger(tiles(65, 20, 1, 10), [this] { cameraUnlocked_ = true; });
  addPrayingSlime();
  addSawStaircase();
  addCuteCloud();
  addBridge();
  makeUnOnBridge();
  addBirdBoard();
  addTrigger(tiles(47, 5, 1, 20), [this] { beginBird(); });
  setDoorState(false, false);
  addRoofCloud();
  addKing();
}

// The right limit jumps from 2088 to the map's full width once cameraUnlocked_ is set, and it
// stays there.
Vec2 Stage3_4Layer::calculateViewPoint(Vec2 point) {
  return viewPointBetween(0, cameraUnlocked_ ? getMap()->width() : kFalseEdge, point);
}

// The ledge.

/// It creeps up on the hero while the curtain keeps him busy.
void Stage3_4Layer::addPrayingSlime() {
  Slime* slime = prayingSlime_ = addSlime({0, 312});
  slime->setScaleX(-1);
  slime->notStandable = true;
  slime->setPicture("Slime_pray_laugh.png");
  // It sets off for a hero who starts at the initial 288, but stands still for one who starts at
  // 480 or beyond.
  if (hero()->x() < 480) slime->setSpeed({1.5f, 0});
  makeDeadly(slime, [slime] {
    slime->laugh(0.5f);
    slime->setSpeed({});
  });
  // Happens once, because impalePrayingSlime sets isDead and so fails this check in later frames.
  slime->setUpdateFunc([this, slime](float) {
    if (!slime->isDead && slime->x() > 319.2f) impalePrayingSlime();
  });
}

/// It has walked into the first saw, and is only a step from now on.
void Stage3_4Layer::impalePrayingSlime() {
  prayingSlime_->isDead = true;
  playEffect("Audio_sting.mp3");
  prayingSlime_->setPicture("Slime_tear.png");
  prayingSlime_->notStandable = false;
  prayingSlime_->setBodyType(BodyType::Static);
  prayingSlime_->onPlayerBeginContact = nullptr;
  prayingSlime_->onPlayerPreSolve = nullptr;
}

// Stair 0 has saws in columns 14 and 15 at row 12.9, and each further stair lies two columns right
// and two rows down. The last has a third saw: columns 22 to 24 at row 4.9.
void Stage3_4Layer::addSawStaircase() {
  for (int stair = 0; stair < 5; ++stair) {
    for (int i = 0; i < (stair < 4 ? 2 : 3); ++i) {
      GameObject* saw = addProp("SawOnlyUp.png", tiles(14 + 2 * stair + i, 12.9f - 2 * stair), -1);
      makeDeadly(giveBody(saw, {.sensor = true}), [this] { prayingSlime_->setSpeed({}); });
    }
  }
}

GameObject* Stage3_4Layer::addCloud(GameObject* cloud) {
  makeOneWay(giveBody(cloud, {.type = BodyType::Kinematic, .size = {cloud->width(), 6}}));
  return cloud;
}

// It rests until the hero comes down on it, then flies right and breaks when its right edge passes
// 480. The update function keeps running, so isTriggered keeps it from breaking twice.
void Stage3_4Layer::addCuteCloud() {
  auto* cloud = GameObject::create("Cloud_2_cute.png", getMap(), kFrontZ);
  cloud->setRightBottomPostion({72, 408});
  addCloud(cloud)->onPlayerBeginContact = [cloud](const Contact& contact) {
    if (contact.isFromAbove()) cloud->setSpeed({2.5f, 0});
  };
  cloud->setUpdateFunc([this, cloud](float) {
    if (cloud->getMaxX() > 480 && !std::exchange(cloud->isTriggered, true)) broken(cloud);
  });
}

// The bridge.

void Stage3_4Layer::addBridge() {
  // Picture and body are separate objects over the same rectangle, so whatever destroys the bridge
  // has to deal with both, as the question mark does.
  MyScale9Sprite* bridge = makeBridge(kBridge.width);
  bridge->setAnchor({0, 1});
  bridge->setPosition({kBridge.left(), kBridge.top()});
  getMap()->addChild(bridge, kPropZ);
  const Vec2 middle{kBridge.middle().x, kBridge.top()};
  bridgeBody_ = addWall(kBridge, Shape::Edges);
  bridgeBody_->setPosition(middle);
  bridgeBody_->setZ(kPropZ + 1);

  addQuestionMark(middle + Vec2{0, 24}, 5, 9, [this, bridge] {
    broken(bridgeBody_);
    bridge->setVisible(false);
    reportAchievement("Hand");
  });
}

/// It spoils the jump over the question mark, and it is the stage's only roof. It bears nobody.
void Stage3_4Layer::makeUnOnBridge() {
  UnknownBrick* brick = addHiddenBrick({816, 216}, Shape::Box);
  brick->notStandable = true;
  // Only a brick that has been revealed gives way, and only to a hero from above. While it is
  // hidden, or when he hits it from below, both hooks leave the contact alone.
  const auto givesWay = [brick](const Contact& contact) {
    return brick->isVisible() && contact.isFromAbove();
  };
  brick->onPlayerPreSolve = [givesWay](const Contact& contact) {
    if (givesWay(contact)) contact.disable();
  };
  brick->onPlayerBeginContact = [this, brick, givesWay](const Contact& contact) {
    if (!givesWay(contact)) return;
    broken(brick);
    // The replacement is hidden again and gets the same hooks, so a roof can be brought out as
    // often as it is needed.
    addCalcTimeJob(0.25f, [this] { makeUnOnBridge(); });
  };
}

// The birds.

void Stage3_4Layer::addBirdBoard() {
  addBoard({7, 4}, {1032, 312}, "", "HelloBoard_emoji_smile.png")
      ->setContent(localized("STAGE_3_4_HELLO_%d", getTryCount() % 2 == 1 ? 1 : 2), HAlign::Left);
}

// With three birds, the first three calls send birds 0, 1 and 2, and the fourth, made when the
// last dropping lands, opens the door.
void Stage3_4Layer::beginBird() {
  if (hasEnded()) return;
  if (birdIndex_ < kLastBird) {
    ++birdIndex_;
    addBird();
  } else {
    playEffect("Audio_gear.mp3");
    setDoorState(true, false);
  }
}

void Stage3_4Layer::addBird() {
  const float heading = birdIndex_ == 1 ? 1 : -1;
  const float speed = 7 * heading;
  Bird* bird = Bird::add(getMap(), 33, birdIndex_);
  bird->setPosition(getMap()->toLocal({heading < 0 ? visibleSize().width : 0, 420}));
  bird->setScaleX(heading);
  giveBody(bird, {.type = BodyType::Kinematic, .sensor = true, .speed = {speed, 0}});
  bird->setUpdateFunc([this, bird, heading, speed](float) {
    // Holds until the bird is past the hero. Heading left (-1) with the hero at 900, a bird at
    // 1000 gives -100 and flies on; at 890 it gives 10 and stops to relieve itself.
    if ((bird->x() - hero()->x()) * heading <= 0) return;
    bird->setUpdateFunc({});
    relieve(bird, speed);
  });
}

void Stage3_4Layer::relieve(Bird* bird, float speed) {
  bird->setSpeed({});
  // The node lets go of its body so that the actions below can dip it by 5 and back; flyOn ties
  // the two together again.
  bird->nodeFollowsBody = false;
  bird->setStraining(true);
  birdDropShit(bird);
  const Action flyOn = call([bird, speed] {
    bird->setStraining(false);
    bird->nodeFollowsBody = true;
    bird->setSpeed({speed, 0});
  });
  bird->run(sequence(moveBy(0.2f, {0, -5}), moveBy(0.2f, {0, 5}), flyOn, fadeOut(1),
                     call([this, bird] { remove(bird); })));
}

/// A dropping's `isTriggered` says that it has landed.
void Stage3_4Layer::birdDropShit(Bird* bird) {
  if (hasEnded()) return;
  playEffect("Audio_shit_fly.mp3");
  GameObject* dropping = addPropAround("Shit2.png", {bird->x(), bird->getMinY()}, bird->z() - 1);
  giveBody(dropping, {.type = BodyType::Dynamic})->setType(ObjectType::Dropping);
  if (bird->kind() == kLastBird) keepOverHero(dropping);
  setDroppingHooks(dropping, bird);
}

// The x is the hero's in each update while the y is left to the fall, so running does not help:
// something has to catch the dropping above his head.
void Stage3_4Layer::keepOverHero(GameObject* dropping) {
  dropping->setUpdateFunc([this, dropping](float) {
    if (dropping->isTriggered) return;
    dropping->moveWithBody({hero()->x(), dropping->y()});
  });
}

// A brick that is still hidden lets the dropping through, so only a revealed one can shelter the
// hero. After landing, the dropping no longer harms him.
void Stage3_4Layer::setDroppingHooks(GameObject* dropping, const Bird* bird) {
  onHeroTouch(dropping, [this, dropping] {
    if (dropping->isTriggered) return;
    playEffect("Audio_spring.mp3");
    remove(dropping);
    gotoFail(Cry::Yes, Boo::Yes);
  });
  letThrough(dropping,
             [](Sprite* other) { return typeOf(other) == ObjectType::UnknownBrick && !other->isVisible(); });
  dropping->onObjectBeginContact = [this, bird, dropping](Sprite* other, const Contact&) {
    doJob([this, bird, dropping, other] {
      if (other != bird && catchesDropping(other)) landDropping(dropping);
    });
  };
}

// The bridge's body counts whatever its type or visibility. The hero, sensors, hidden things, the
// roof cloud and whatever stands at 1557.6 or beyond do not, and a dropping that nothing catches
// calls no further bird.
bool Stage3_4Layer::catchesDropping(const Sprite* other) const {
  if (other == bridgeBody_) return true;
  return !isHero(other) && typeOf(other) != ObjectType::Sensor && other->isVisible() &&
         other != cloudPlatform2_ && other->x() < kCastleWall;
}

void Stage3_4Layer::landDropping(GameObject* dropping) {
  // A dropping can touch several things, and each contact may ask for a landing. Only the first
  // counts, or one dropping would call two birds.
  if (std::exchange(dropping->isTriggered, true)) return;
  dropping->setBodyType(BodyType::Static);
  dropping->setSensor(true);
  dropping->run(sequence(fadeOut(1), call([this, dropping] { remove(dropping); })));
  beginBird();
}

// The castle.

/// The door swings up about its top end, and then juts out from the wall.
void Stage3_4Layer::setDoorState(bool open, bool animated) {
  if (!door_) {
    door_ = makeBridge(88);
    // The hinge is 8 short of the right end: the open door reaches from 1568 - 80 = 1488 to 1576.
    door_->setAnchor({80 / 88.f, 0.5f});
    door_->setPosition({1568, 200});
    getMap()->addChild(door_, kPropZ);
  }
  const float angle = open ? 0 : -90;
  animated ? door_->run(rotateTo(0.3f, angle)) : door_->setRotation(angle);
  remove(doorBody_);
  // The body does not turn with the picture but is replaced at once, even while an animated door
  // still swings: a ledge three tiles wide when open, a wall three tiles high when closed.
  doorBody_ = addWall(open ? tiles(62, 8, 3, 0.66f) : tiles(65, 5, 0.5f, 3), Shape::Edges);
}

void Stage3_4Layer::addRoofCloud() {
  cloudPlatform2_ = addCloud(addProp("Cloud_2.png", {1332, 336}, kFrontZ));
  letThrough(cloudPlatform2_, [](Sprite* other) { return typeOf(other) == ObjectType::Dropping; });
}

// The king has to be added before the rest, which works on getShitKing(). The walk is kept in a
// member so that kingTouched can stop the very action that marchOnHero runs.
void Stage3_4Layer::addKing() {
  kingWalkSwordAction_ = loopAnimation(numbered("ShitKing_walk_sword_%d.png", 1, 2), 0.25f);
  addStandardFinalShitKingT(80, 5);
  ShitKing* king = getShitKing();
  addMonsterTalkBox();
  applyUpdate(king);
  addTrigger(tiles(68, 5, 1, 3), [this] { drawSword(); });
  king->onPlayerBeginContact = [this](const Contact& contact) { kingTouched(contact); };
  addTrigger(tiles(85, 5, 6, 0.3f), [this] { turnKingRound(); });
  letThrough(king, [this](Sprite* other) { return other == getRightBound(); });
}

void Stage3_4Layer::addMonsterTalkBox() {
  monsterTalkBox_ = TalkBox::createRight(localized("STAGE_3_4_KING_1"));
  monsterTalkBox_->setPosition(getShitKing()->getCenter() - Vec2{20, 0});
  monsterTalkBox_->setVisible(false);
  getShitKing()->addChild(monsterTalkBox_, 1);
}

/// For the hero who takes the open door for an invitation. The passage is too low for a jump.
void Stage3_4Layer::drawSword() {
  setDoorState(false, true);
  playEffect("Audio_gear.mp3");
  monsterTalkBox_->setVisible(true);
  monsterTalkBox_->show(0.25f, false, false, true);
  getShitKing()->setPicture("ShitKing_sword_1.png");
  getShitKing()->setFaceAndSmokeVisible(false);
  reportAchievement("Sheep");
  getShitKing()->run(sequence(delay(1.6f), call([this] { marchOnHero(); })));
}

void Stage3_4Layer::marchOnHero() {
  playWarCry();
  monsterTalkBox_->setContent(localized("STAGE_3_4_KING_2"));
  monsterTalkBox_->show(0.25f, false, false);
  getShitKing()->run(kingWalkSwordAction_);
  getShitKing()->setBodyType(BodyType::Kinematic);
  getShitKing()->setSpeed({-4, 0});
}

void Stage3_4Layer::kingTouched(const Contact& contact) {
  if (hasEnded()) return;
  ShitKing* king = getShitKing();
  // A scale of 1 faces left. With the king at 1900, a hero at 1800 gives 100 and dies; one at 2000
  // gives -100 and is behind him. After turnKingRound the scale is -1, and that same hero is in
  // front.
  const bool isInFront = (king->x() - hero()->x()) * king->scaleX() > 0;
  king->setSpeed({});
  king->stop(kingWalkSwordAction_);
  if (isInFront) {
    killHero();
    king->setPicture("ShitKing_walk_sword_2.png");
  } else {
    shitKingWithPlayerBeginContact(contact);
  }
}

/// He hears the hero land behind him, and lunges.
void Stage3_4Layer::turnKingRound() {
  ShitKing* king = getShitKing();
  king->setScaleX(-1);
  monsterTalkBox_->setScaleX(-1);  // Or it would be mirrored with him.
  king->setPicture("ShitKing_sword_3.png");
  playEffect("Audio_miss.mp3");
  king->setFaceAndSmokeVisible(false);
  // The lunge below is an action on the node, so the body has to be driven by it.
  giveBody(king, {.type = BodyType::Dynamic, .size = {68, 64}, .offset = {10, 0}, .nodeDriven = true});
  playWarCry();
  king->run(moveTo(0.5f, {2160, king->y()}));
}

}  // namespace game
