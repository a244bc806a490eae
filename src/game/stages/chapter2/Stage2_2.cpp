/*
 * Builds the stage from left to right and then runs it from callbacks, with counters that turn
 * repeated acts of the player into one lasting change: sinkCount_, pushTime_, safeClicks_ and
 * kingContacts_. The hero's position during the building decides whether the second pit starts
 * with its plug in place or already shot away. updateStage() adds up the time spent pushing, and
 * the plug's own update function reads it. Each slime's touch handler changes the faces of both
 * shuttles, so both must exist before play begins.
 */
#include "game/stages/chapter2/Stage2_2.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Props.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyButton.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/TalkBox.h"

namespace game {
namespace {

struct Stage2_2SceneRegister {
  static Scene* newInstance() { return Stage2_2Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage2_2Scene", newInstance};
};

/// The bottom and the top of the bricks on which the hero crosses the pits.
constexpr float kWalkwayBottom = 192;
constexpr float kWalkwayTop = 240;
constexpr float kHighLedgeTop = 384;
constexpr float kShuttleSpeed = 4;
// addShuttle() puts this tag on the face, and faceOf() finds it by the tag, so faceOf() is meant
// for shuttles only.
constexpr int kFaceTag = 1;
// Three landings each lower the shuttle by a tile, and the fourth breaks it.
constexpr int kLandingsToBreak = 4;
/// The three-cornered brick starts left of this, and ends right of it.
constexpr float kTriBrickDivide = 1200;
constexpr int kClicksToBeSafe = 2;
constexpr Color kRedLight{232, 80, 58};
constexpr Color kYellowLight{255, 210, 63};
constexpr Color kGreenLight{92, 200, 104};

GameObject* faceOf(const GameObject* shuttle) {
  return shuttle->childByTag<GameObject>(kFaceTag);
}

// Sends the shuttle off the way the contact normal points, at full speed whatever it did before. A
// shuttle that had been halted therefore starts again.
void shoveIfFromSide(GameObject* shuttle, const Contact& contact) {
  if (contact.isFromSide()) shuttle->setSpeed({contact.normal.x < 0 ? -kShuttleSpeed : kShuttleSpeed, 0});
}

}  // namespace

void Stage2_2Layer::initStageWithPhysics() {
  addSaveSensorT(23, {23, 10});
  addSaveSensorT(53, {52, 8});
  addSinkingShuttle();
  addStopper();
  addCrumblingBanks();
  fillPitT(4.1f, 9);

  addSecondShuttle();
  addTriBrick();
  fillPitT(26.1f, 17);
  // A hero who starts beyond the plug needs the ramp at once; otherwise it appears when he eats
  // the candy.
  if (startsBeyondTriBrick()) {
    buildRamp();
  } else {
    addCandy();
  }
  addTopSlime();
  hero()->onJump = [this] { heroJumped(); };
  addProp("PromptFlag_3_no.png", {842.4f, kHighLedgeTop});

  addSafeButton();
  addFallingFloor();
  fillPitT(68.1f, 16);
  addEscapeBricks();
  addStandardFinalShitKingT(89.1f, 10);
}

void Stage2_2Layer::updateStage(float dt) {
  // The slimes keep facing the hero: mirrored while he is to their right.
  for (Slime* slime : pitSlimes_) slime->setScaleX(hero()->x() > slime->x() ? -1 : 1);
  // The time is never set back when he lets go, so pushes add up: 1 second and later 0.6 make 1.6,
  // enough to pass the 1.5 that slideTriBrickWhenPushed() waits for.
  if (hero()->directionInput == eDirection::Right && isHeroAtTriBrick()) pushTime_ += dt;
}

// The slimes sit two tiles apart: nine from 4.1 put the last at 4.1 + 2 * 8 = 20.1.
void Stage2_2Layer::fillPitT(float x, int slimes) {
  for (int i = 0; i < slimes; ++i) makeSlimeT(x + 2 * i, 3.9f);
}

/// Its body is not kept in step, so it stays in its row while the slime hops.
void Stage2_2Layer::makeSlimeT(float x, float y) {
  Slime* slime = pitSlimes_.emplace_back(add(Slime::create(), tiles(x, y)));
  slime->setPicture("Slime_laugh.png");
  slime->createBox2dObjectWithPolyShape(getWorld());
  slime->notStandable = true;
  slime->laughFrameName = "Slime_pray_laugh.png";
  // triBrick_ is read when the test is made, not now, because the first pit is filled before
  // addTriBrick() runs.
  letThrough(slime,
             [this](Sprite* other) { return other == triBrick_ || typeOf(other) == ObjectType::Slime; });
  onHeroTouch(slime, [this, slime] {
    gotoFail(Cry::Yes, Boo::Yes);
    slime->laugh();
    faceOf(moveBrick1_)->setPicture("Brick_pure_emoji_smile.png");
    faceOf(moveBrick2_)->setPicture("Brick_pure_emoji_smile.png");
  });
}

// Looks at where the hero is now, so it tells where he started only while the stage is being
// built. addTriBrick() keeps the plug's resting place, 1248, on the far side of the same divide.
bool Stage2_2Layer::startsBeyondTriBrick() const {
  return hero()->x() > kTriBrickDivide;
}

// The first pit.

/// It turns when its middle passes one of the two places.
GameObject* Stage2_2Layer::addShuttle(float left, std::function<float()> leftTurn, float rightTurn) {
  GameObject* shuttle = addProp("Brick_pure.png", {left, kWalkwayBottom}, kFrontZ);
  giveBody(shuttle, {.type = BodyType::Kinematic, .shape = Shape::Edges, .speed = {kShuttleSpeed, 0}});
  giveBrickFace(shuttle)->setTag(kFaceTag);
  // Between the two places the speed is left alone, so a shuttle halted there stays halted. The
  // left one is a function because it may change during play.
  shuttle->setUpdateFunc([shuttle, leftTurn = std::move(leftTurn), rightTurn](float) {
    if (shuttle->x() < leftTurn()) shuttle->setSpeed({kShuttleSpeed, 0});
    if (shuttle->x() > rightTurn) shuttle->setSpeed({-kShuttleSpeed, 0});
  });
  shuttle->onPlayerBeginContact = [shuttle](const Contact& contact) { shoveIfFromSide(shuttle, contact); };
  return shuttle;
}

void Stage2_2Layer::addSinkingShuttle() {
  // The middle turns at 168 while the left brick stands, which brings the shuttle's left edge to
  // 144, the brick's right edge. With the brick gone it turns at 120 and so reaches the brick's
  // old place at 96.
  const auto leftTurn = [this] { return leftBrick_ ? 168.f : 120.f; };
  moveBrick1_ = addShuttle(144, leftTurn, 456);
  // Replaces the handler from addShuttle(), so the shove has to be repeated here.
  moveBrick1_->onPlayerBeginContact = [this](const Contact& contact) {
    shoveIfFromSide(moveBrick1_, contact);
    // Only a halted shuttle counts landings. landed_ is set last, after the other tests, and stays
    // set until the next jump, so one landing that reports several contacts sinks it once.
    if (contact.isFromAbove() && moveBrick1_->getSpeed().x == 0 && !std::exchange(landed_, true))
      sinkShuttle();
  };
}

void Stage2_2Layer::sinkShuttle() {
  // The fourth landing returns here and no longer moves the shuttle.
  if (++sinkCount_ == kLandingsToBreak) return broken(moveBrick1_);
  moveBrick1_->moveWithBody(moveBrick1_->position() + tiles(0, -1));
  wince(faceOf(moveBrick1_), 0.4f);
}

/// Halts the shuttle once the hero has come this far.
void Stage2_2Layer::addStopper() {
  addTripwire(tiles(16, 0, 1, 10), [this](Sprite* other) {
    // Halting is what lets sinkShuttle() come into play. The hero must be past 312 and above the
    // walkway; otherwise the shuttle passes on.
    if (other == moveBrick1_ && hero()->x() > 312 && hero()->y() > kWalkwayTop) moveBrick1_->setSpeed({});
  });
}

void Stage2_2Layer::addCrumblingBanks() {
  leftBrick_ = addBlock("BrickGround.png", {96, kWalkwayBottom});
  addTrigger(tiles(4.3f, 10, 1, 10), [this] {
    broken(leftBrick_, 0.3f);
    // The shuttle's left turning point depends on this being null.
    leftBrick_ = nullptr;
  });
  GameObject* rightBrick = addBlock("BrickGround.png", {480, kWalkwayBottom});
  // This one crumbles a second after the hero first touches it.
  onFirstHeroTouch(rightBrick, [this, rightBrick] { broken(rightBrick, 1); });
}

// The second pit.

void Stage2_2Layer::addSecondShuttle() {
  const auto leftTurn = [] { return 648.f; };
  // It keeps the plain handler of addShuttle(): it can be shoved, but landings do not sink it.
  moveBrick2_ = addShuttle(624, leftTurn, 816);
}

/// It plugs the corridor. Pushed for long enough, it shoots off and becomes the only step in the pit.
void Stage2_2Layer::addTriBrick() {
  const bool hasSlid = startsBeyondTriBrick();
  triBrick_ = addProp("TriBrick.png", hasSlid ? Vec2{1248, 96} : Vec2{1056, kWalkwayTop}, kFrontZ);
  triBrick_->createBox2dObjectWithPList(getWorld(), "TriBrick.xml.plist", "TriBrick");
  // Already at rest in the pit, it needs no update function.
  if (hasSlid) return;
  applyUpdate(triBrick_);
  triBrick_->setUpdateFunc([this](float) { slideTriBrickWhenPushed(); });
}

void Stage2_2Layer::slideTriBrickWhenPushed() {
  if (pushTime_ <= 1.5f) return;
  triBrick_->setBodyType(BodyType::Dynamic);
  triBrick_->setFriction(0.3f);
  triBrick_->setSpeed({12, 0});
  // Replaces the function that waits for the push, so the launch happens once. The brick becomes
  // static only when it is past 1200 and has no sideways speed; then the update function is
  // cleared.
  triBrick_->setUpdateFunc([brick = triBrick_.get()](float) {
    if (brick->x() <= kTriBrickDivide || brick->getSpeed().x != 0) return;
    brick->setBodyType(BodyType::Static);
    brick->setUpdateFunc({});
  });
}

bool Stage2_2Layer::isHeroAtTriBrick() const {
  // Box2D lists a contact as soon as the bounding boxes overlap, so this can hold slightly before
  // the shapes touch.
  for (const b2ContactEdge* edge = hero()->body->GetContactList(); edge; edge = edge->next) {
    if (edge->other == triBrick_->body) return true;
  }
  return false;
}

void Stage2_2Layer::addCandy() {
  // The picture changes with the attempts and cycles through 1 to 3: try count 3 gives 1, and 4
  // gives 2.
  GameObject* candy = addPropAround(fillIn("Candy_%d.png", getTryCount() % 3 + 1), {1029.6f, 264});
  giveBody(candy,
           {.type = BodyType::Kinematic, .size = {candy->width() - 10, candy->height()}, .sensor = true});
  onFirstHeroTouch(candy, [this, candy] { eatCandy(candy); });
  // In other languages lblTasty_ stays null, which eatCandy() checks.
  if (const LocalizeManager* texts = LocalizeManager::sharedInstance(); texts->isChinese())
    lblTasty_ = addPropAround(texts->makeResourceFileName("Lbl_tasty.png"), {972, 292.8f});
  middleBrick_ = addBlock("BrickCon.png", {936, kWalkwayBottom});
}

/// The corridor closes behind the hero, and a sign invites him back over the brick that has just gone.
void Stage2_2Layer::eatCandy(GameObject* candy) {
  candy->setVisible(false);
  playEffect("Audio_spring.mp3");
  remove(candy);
  broken(middleBrick_, 0.5f);
  if (lblTasty_) lblTasty_->setVisible(false);
  addCalcTimeJob(0.1f, [this] {
    GameObject* flag = buildRamp();
    fadeInFromNothing(flag, 1);
  });
  addTrigger(tiles(39, 4, 2, 4), [this] { showSlimeTalkBox(localized("STAGE_2_2_SLIME_2")); });
}

/// Returns its flag.
GameObject* Stage2_2Layer::buildRamp() {
  // Serves both the resumed start, where it stands from the beginning, and eatCandy(), which uses
  // the returned flag to fade it in.
  giveBody(addProp("TriBrick.png", {768, kWalkwayTop}, kFrontZ))->setScaleX(-1);
  return addProp("PromptFlag_1_yes.png", {906, kWalkwayTop});
}

void Stage2_2Layer::addTopSlime() {
  topSlime_ = addSlime({1032, kHighLedgeTop}, kPropZ + 1);
  topSlime_->notStandable = true;
  onFirstHeroTouch(topSlime_, [this] {
    gotoFail(Cry::Yes, Boo::Yes);
    topSlime_->setPicture("Slime_angry.png");
    showSlimeTalkBox(localized("STAGE_2_2_SLIME_1"));
  });
}

void Stage2_2Layer::showSlimeTalkBox(std::string_view text) {
  auto* bubble = TalkBox::create("Talkbox2_right_bottom.png", {8, 8, 104, 11},
                                 {.left = 15, .right = 24, .top = 15, .bottom = 15}, text, 180, 18);
  // The bubble's lower right corner is its anchor, so it spreads up and to the left of the slime
  // whatever its size.
  bubble->setAnchor({1, 0});
  bubble->setPosition({-15, 4});
  // Shown first: on a slime in mid-jump it would move down to stay on the screen, and land far below it.
  bubble->show(0.1f, true, true);
  topSlime_->addChild(bubble, 1);
}

void Stage2_2Layer::heroJumped() {
  // Every jump, wherever it is made, allows the first shuttle to count another landing.
  landed_ = false;
  // The slime joins in only when the hero jumps from above the high ledge, beyond 792.
  if (hero()->x() > 792 && hero()->y() > kHighLedgeTop && topSlime_->canJump()) topSlime_->jump();
}

// The crossing.

void Stage2_2Layer::addSafeButton() {
  safeBtn_ = MyButton::create();
  safeBtn_->loadAllTextures("HelloBoard4.png", false);
  safeBtn_->setZoomsWhenPressed(true);
  safeBtn_->setPosition({1536, 288});
  safeBtn_->setColor(kRedLight);
  safeBtn_->setClickedFunc([this] { safeClicked(); });
  getMap()->addChild(safeBtn_, kPropZ);
  safeLbl_ = addLabel(safeBtn_, localized("STAGE_2_2_SAFE_1"), "", 20, safeBtn_->getCenter() + Vec2{0, 8});
}

void Stage2_2Layer::safeClicked() {
  // The first click gives yellow and text 2, the second green and text 3. Touches are then
  // switched off, so the count stops there and no further text is asked for.
  const bool isSafe = ++safeClicks_ == kClicksToBeSafe;
  safeBtn_->setColor(isSafe ? kGreenLight : kYellowLight);
  safeBtn_->setTouchEnabled(!isSafe);
  safeLbl_->setText(localized("STAGE_2_2_SAFE_%d", safeClicks_ + 1));
}

void Stage2_2Layer::addFallingFloor() {
  // The floor is made now, as the callback is created, so the hero finds it in place; the clicks
  // are counted only when he reaches the column before it.
  addTrigger(tiles(59, 0, 1, 25), [this, floor = makeDynamicGroundT({60, 0, 4, 2}, "BrickGround.png")] {
    if (safeClicks_ >= kClicksToBeSafe) return;
    letAllFall(floor);
    playEffect("Audio_brick_broken.mp3");
    reportAchievement("Red");
  });
}

// The third pit.

void Stage2_2Layer::addEscapeBricks() {
  // Three groups of three bricks start at 1704, 1896 and 2088. Each is 144 wide, which leaves gaps
  // of 48.
  float left = 1704;
  for (auto& group : escapeBricks_) {
    for (int i = 0; i < 3; ++i)
      group.emplace_back(addBlock("UnknownBrickOver.png", {left + 48 * i, kWalkwayBottom}));
    left += 192;
  }
}

void Stage2_2Layer::shitKingWithPlayerBeginContact(const Contact& contact) {
  ShitKing* king = getShitKing();
  // The first contact sends the king from group 2 to group 1, the second from there to group 0,
  // with his sword waving. At the third the hero dies if he is to the king's right; from the left,
  // the usual handling follows. Later contacts do nothing here.
  switch (++kingContacts_) {
    case 1:
      king->setScaleX(-1);
      return kingEscapes(1946.4f, 2);
    case 2:
      kingEscapes(1732.8f, 1);
      return waveSword(*this, king, BodyType::Static, true);
    case 3:
      if (king->x() < hero()->x()) return killHero();
      king->stopAllActions();
      return TrapStageLayer::shitKingWithPlayerBeginContact(contact);
  }
}

void Stage2_2Layer::kingEscapes(float left, int abandonedGroup) {
  ShitKing* king = getShitKing();
  // Opened before the king is moved, because it uses the place he is leaving.
  openBlackHole(getMap(), king->position(), kPropZ);
  king->setLeftBottomPostion({left, kWalkwayTop});
  // Brings the body to the node's new place.
  king->forceUpdateBox2dTransformByNode();
  // The bricks he has left go half a second later, which closes the way back for whoever lingers
  // on them.
  addCalcTimeJob(0.5f, [this, abandonedGroup] {
    for (GameObject* brick : escapeBricks_[abandonedGroup]) broken(brick);
  });
}

}  // namespace game
