/*
 * Sets up a platform stage in one pass and then runs on events: triggers, contacts, timed jobs and
 * the hero's jumps. Only the things that follow the hero are moved frame by frame, in updateStage.
 * Each parcel passes from trigger to timed job to cloud slime to dropped goods to parcelCaught.
 * Catching the double jump moves the respawn point past kDeliveredX, and the hero's starting x is
 * how the next attempt knows what to set up.
 */
#include "game/stages/chapter4/Stage4_4.h"

#include <algorithm>
#include <vector>

#include "game/overlays/DPadLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Bridge.h"
#include "game/stages/common/Goods.h"
#include "game/stages/common/Slimes.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

struct Stage4_4SceneRegister {
  static Scene* newInstance() { return Stage4_4Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage4_4Scene", newInstance};
};

constexpr float kGroundY = 120;
/// Where the bank begins that carries the bridge.
constexpr float kBankX = 504;
constexpr Vec2 kBridgeMiddle{696, 216};
constexpr float kAirDefenceX = 840;
constexpr float kLowerPartHeight = 480;
/// An attempt that starts beyond this has had its double jump delivered.
constexpr float kDeliveredX = 1200;

constexpr int kSwordTag = 1;
constexpr Color kGray{166, 166, 166};

void goCrazy(Slime* slime) {
  slime->setPicture("Slime_crazy.png");
  GameObject* sword = giveSword(slime, {32, 21});
  sword->setTag(kSwordTag);
  sword->setRotation(90);
  sword->run(forever(sequence(rotateTo(0.5f, 45), rotateTo(0.5f, 90))));
}

}  // namespace

// The hero must already stand at his starting point: the grass offset, the camera limit and the
// choice between ordering the double jump and granting it are all read from his x here.
void Stage4_4Layer::initStageWithPhysics() {
  addBadGrass();
  addHiddenBrick({360, 216}, Shape::Box, 0);
  addHiddenBrick({312, 360}, Shape::Box, 0);
  addSwordSlimes();
  addBridge();
  hero()->onJump = [this] { heroJumped(); };
  addAirDefence();
  addUpperRoute();
  addSaveSensorT(42, {41, 5});
  if (hero()->x() < kDeliveredX) orderParcel(Parcel::DoubleJump, tiles(51, 4, 1, 20), 8);
  addLowerView();
  addHiddenBrick({1512, 384}, Shape::Box);
  orderParcel(Parcel::Dropping, tiles(77, 8, 1, 20), 2);
  if (hero()->x() > kDeliveredX) addDoubleJumpLogic();
  addStandardFinalShitKingT(114, 5);
  addTrigger(tiles(95.1f, 12, 2, 0.2f), [this] { jumpButtonHops_ = true; });
}

void Stage4_4Layer::updateStage(float /*dt*/) {
  // The grass keeps the lead it had at the start; if the hero starts to the right of it, the
  // offset is negative and it stays put. The limit stops its right edge at kBankX: were it 40
  // wide, it would get no further than 504 - 20 = 484, where he can catch up with it.
  if (grassOffset_ > 0)
    badGrass_->setX(std::min(hero()->x() + grassOffset_, kBankX - badGrass_->width() / 2));
  // Null until the air defence fires. Only x is overwritten, so the slime climbs at its own speed
  // while it tracks the hero sideways.
  if (syncXSlime_) {
    syncXSlime_->moveWithBody({hero()->x(), syncXSlime_->y()});
  }
}

/// It backs away from the hero until it is cornered.
void Stage4_4Layer::addBadGrass() {
  HelloBoard* board =
      addBoard({7, 4}, {72, 288}, localized("STAGE_4_4_HELLO_1"), "HelloBoard_emoji_lady_smile.png");
  badGrass_ = addProp("BadGrass.png", {312, kGroundY});
  giveBody(badGrass_, {.type = BodyType::Kinematic, .sensor = true, .nodeDriven = true});
  badGrass_->notStandable = true;
  grassOffset_ = badGrass_->x() - hero()->x();
  onHeroTouch(badGrass_, [this, board] {
    raiseSaws({badGrass_->getMinX(), kGroundY}, 4);
    killHero();
    board->setContent(localized("STAGE_4_4_HELLO_2"));
    board->setEmoji("HelloBoard_emoji_smile.png");
  });
}

void Stage4_4Layer::addSwordSlimes() {
  const std::vector slimes{addSwordSlime(614, -1), addSwordSlime(672, -1), addSwordSlime(720, 1),
                           addSwordSlime(778, 1)};
  addTrigger(tiles(21, 9, 1, 20), [slimes] { std::ranges::for_each(slimes, goCrazy); });
}

Slime* Stage4_4Layer::addSwordSlime(float x, float facing) {
  Slime* slime = addSlime({});
  slime->moveWithBody({x, kGroundY + slime->height()});
  slime->setScaleX(facing);
  slime->notStandable = true;
  letThrough(slime, [](Sprite* other) { return typeOf(other) == ObjectType::Slime; });
  makeDeadly(slime, [slime] {
    slime->laugh();
    // There is a sword only once goCrazy has run, hence the null check.
    if (Node* sword = slime->childByTag(kSwordTag)) sword->setVisible(false);
  });
  return slime;
}

void Stage4_4Layer::addBridge() {
  bridge_ = makeBridge(204);
  bridge_->setPosition({600, kBridgeMiddle.y - bridge_->height() / 2});
  getMap()->addChild(bridge_, kPropZ);
  // The picture is given no body here. This wall is what bears the hero, so takeBridgeAway has to
  // deal with both.
  bridgeBoard_ = addWall(tiles(25, 8, 8, 1), Shape::Edges);
  addTrigger(tiles(27, 9, 1, 11), [this] {
    if (hasEnded() || !bridge_->isVisible()) return;
    bridgeBroken_ = true;
    takeBridgeAway();
    playBrokenEffect(getMap(), kBridgeMiddle, kPropZ + 1);
  });
}

void Stage4_4Layer::takeBridgeAway() {
  remove(bridgeBoard_);
  // Hidden rather than removed, because the trigger in addBridge asks isVisible() whether there is
  // still a bridge to break.
  bridge_->setVisible(false);
}

void Stage4_4Layer::heroJumped() {
  const bool isAtBridge = hero()->x() > kBankX && hero()->y() < 264 && !bridgeBroken_;
  // The flag is spent only if the first test holds: a jump at x = 400 leaves it alone, the first
  // one past 504 and below 264 drops the slime, and later ones drop nothing.
  if (isAtBridge && !std::exchange(skySlimeDropped_, true)) launchSlime({kBridgeMiddle.x, 528}, -9, kFrontZ);
  if (std::exchange(jumpButtonHops_, false)) {
    MyButton* button = getDPadLayer()->getBtnFunc1();
    button->shift({0, 10 + button->height()});
  }
}

/// Straight up or down, sword first.
Slime* Stage4_4Layer::launchSlime(Vec2 from, float speedY, int z) {
  auto* slime = Slime::create();
  slime->setPosition(from);
  getMap()->addChild(slime, z);
  // A kinematic body ignores gravity, so the slime keeps the given speed, and as a sensor it
  // passes through bricks and merely reports touches.
  giveBody(slime, {.type = BodyType::Kinematic,
                   .size = {slime->width(), slime->height() - 2},
                   .sensor = true,
                   .speed = {0, speedY}});
  slime->setRotation(speedY > 0 ? 90 : -90);
  giveSword(slime);
  onHeroTouch(slime, [this] { killHero(); });
  return slime;
}

void Stage4_4Layer::addAirDefence() {
  GameObject* sign = addProp("ADIZ.png", {}, kPropZ - 1);
  sign->setPosition({kAirDefenceX, sign->height() / 2 + kBridgeMiddle.y - 1});
  auto* warning = MyLabelTTF::create(localized("STAGE_4_4_ADIZ"), "", 12);
  warning->setRotation(-90);
  warning->setPosition({sign->x() - warning->height() / 2 - 4, 348});
  getMap()->addChild(warning, sign->z());
  addTrigger(tiles(35, 9, 1, 13), [this] {
    playEffect("Audio_missile.mp3");
    // It is launched at the sign, but from the next updateStage on it takes the hero's x.
    syncXSlime_ = launchSlime({kAirDefenceX, 192}, 10, -1);
  });
}

/// The grey end of the row gives way, and the ceiling spoils the jump off it. But once a brick of the ceiling
/// shows, it is the step from which the hero clears the air defence.
void Stage4_4Layer::addUpperRoute() {
  std::vector<GameObject*> grayBricks;
  // The row runs from x = 360 to 840. The bricks from i = 0 on, at 600 and beyond, are the grey
  // ones that will fall.
  for (int i = -5; i <= 5; ++i) {
    UnknownBrick* brick = addQuestionBrick({600 + 48 * i, 504}, Shape::Edges);
    if (i < 0) continue;
    brick->setColor(kGray);
    grayBricks.push_back(brick);
  }
  for (int i = 0; i < 5; ++i) addHiddenBrick({648 + 48 * i, 648}, Shape::Edges);
  addTrigger(tiles(26.5f, 23, 1, 20), [this, grayBricks] {
    takeBridgeAway();
    for (GameObject* brick : grayBricks) {
      letFall(brick);
      // Nothing but the hero is in the way of a falling brick.
      letThrough(brick, [this](Sprite* other) { return !isHero(other); });
    }
  });
}

// The camera keeps the upper route a secret from whoever has not been up there.

void Stage4_4Layer::addLowerView() {
  lowerViewOnly_ = hero()->x() > 960;
  addTrigger(tiles(37, 5, 9, 1), [this] { lowerViewOnly_ = true; });
}

Vec2 Stage4_4Layer::calculateViewPoint(Vec2 point) {
  // Once the hero has been above 480, everIntoTopPart_ keeps the full height in view even when he
  // drops to y = 200. From x = 1056 on, or once lowerViewOnly_ is set, the view ends at 480
  // whatever his height. Note that a call changes this memory as well as reading it.
  const bool showsTop =
      (hero()->y() > kLowerPartHeight || everIntoTopPart_) && hero()->x() < 1056 && !lowerViewOnly_;
  everIntoTopPart_ = everIntoTopPart_ || showsTop;
  return viewPointWithin({0, 0, getMap()->width(), showsTop ? getMap()->height() : kLowerPartHeight}, point);
}

// The parcels.

void Stage4_4Layer::orderParcel(Parcel kind, Rect area, float wait) {
  addTrigger(area, [this, kind, wait] { addCalcTimeJob(wait, [this, kind] { showCloudSlime(kind); }); });
}

void Stage4_4Layer::showCloudSlime(Parcel kind) {
  GameObject* slime = addCloudSlime(*this);
  slime->setScaleX(-1);
  // The map scrolls, so the right edge of the screen is converted to map coordinates; one width
  // more starts the slime out of sight.
  slime->setX(getMap()->toLocal({visibleSize().width, 0}).x + slime->width());
  slime->run(sequence(moveTo(5, {kind == Parcel::DoubleJump ? 1248 : 1848, slime->y()}),
                      call([this, slime, kind] { generateGoods(slime, kind); }), delay(3), fadeOut(2)));
}

void Stage4_4Layer::generateGoods(const GameObject* slime, Parcel kind) {
  auto* content = GameObject::create(kind == Parcel::DoubleJump ? "Goods_double_jump.png" : "Shit2.png");
  Goods* goods = Goods::drop(*this, slime, static_cast<int>(kind), content);
  goods->onObjectBeginContact = [goods](Sprite* other, const Contact& contact) {
    if (contact.isFromAbove() && typeOf(other) == ObjectType::Ground) goods->foldParachute();
  };
  onFirstHeroTouch(goods, [this, goods, kind] {
    parcelCaught(kind);
    remove(goods);
  });
}

void Stage4_4Layer::parcelCaught(Parcel kind) {
  if (kind == Parcel::DoubleJump) {
    playEffect("Audio_ao.mp3");
    addDoubleJumpLogic();
    // This must lie beyond kDeliveredX, or the next attempt would order the parcel again instead
    // of granting the jump at once.
    getParentPlatformStageScene()->respawnPoint = tiles(51.2f, 8);
  } else {
    killHero();
    reportAchievement("Shit");
  }
}

void Stage4_4Layer::addDoubleJumpLogic() {
  getDPadLayer()->changeFunc1(eFuncType::Jump, "Thumb_dpad_double_jump.png");
  hero()->extraJumps = 1;
  // Set along with the allowance, so that the extra jump is available from this moment.
  hero()->extraJumpsLeft = 1;
}

}  // namespace game
