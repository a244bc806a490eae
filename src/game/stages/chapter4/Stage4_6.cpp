// Stage 4-6 out of doors. Its interface and its shop have files of their own.

#include "game/stages/chapter4/Stage4_6.h"

#include <algorithm>
#include <array>

#include "game/objects/PlayerFly.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Bridge.h"
#include "game/stages/common/Props.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

// Constructing the static `reg_` hands the factory the scene's name and its maker, so the scene
// can be made from the string alone.
struct Stage4_6SceneRegister {
  static Scene* newInstance() { return Stage4_6Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage4_6Scene", newInstance};
};

// The 13 coins over the ledges, the 5 of the trail, the one in the grass and the one painted on
// the purse make exactly 20. Whoever changes one of these counts changes whether the toll can be
// paid from them.
constexpr int kToll = 20;
constexpr float kCoinHeight = 30;
/// What each blow knocks out of the toll slime.
constexpr std::array kSlimeSavings{50, 50, 50, 50, 20};
/// Above the solver's noise, for a hero who stands still.
constexpr float kRisingSpeed = 0.01f;

}  // namespace

Player* Stage4_6Layer::getNewPlayer() {
  return PlayerFly::create();
}

// The order matters. The roof, the slime and the gate are placed by `castle1_`, so `addCastle`
// comes before them. At `initShopPart` no board exists yet, so nothing counts as owned and the
// sword and the brick go on sale.
void Stage4_6Layer::initStageWithPhysics() {
  initBuyBtn();
  reorderLayers();
  initShopPart();
  addWall(tiles(132, 4, 1, 20));
  // The greeting alternates between two texts: try counts of 1, 2 and 3 give keys that end in 1, 2
  // and 1.
  addBoard({7, 4}, {1032, 264}, localized("STAGE_4_6_HELLO_%d", (getTryCount() - 1) % 2 + 1),
           "HelloBoard_emoji_lady_smile.png");
  addBigCoin();
  addGrassCoin();
  addLedges();
  addCoinTrail();
  addCastle();
  addCastleRoof();
  addTollSlime();
  addTollGate();
  addBridge();
  addPhoto();
}

void Stage4_6Layer::updateStage(float /*dt*/) {
  // Pinned nodes are put in place first, because the painted coins are then taken by their
  // distance from the hero. The purse is null until the first `addCoin`; its icon is itself worth
  // one coin, and is hidden once taken so that it pays once.
  placePins();
  if (moneyBtn_) takePaintedCoins(moneyBtn_->getIcon(), 40, 1);
  updateDoorIntoBtn();
  updatePurchasePanel();
}

// The shop is asked about first, since a hero inside it also stands right of `kInletEnd`. Outside,
// an x of 959 still gets the inlet's view and 960 the castle's.
Vec2 Stage4_6Layer::calculateViewPoint(Vec2 point) {
  if (inShop_) return viewPointBetween(kShopStart, getMap()->width(), point);
  if (hero()->x() >= kInletEnd) return viewPointBetween(kInletEnd, kShopStart, point);
  // A screen that is wider than the inlet looks past its end, and not off the map.
  return viewPointBetween(0, std::max(kInletEnd, visibleSize().width), point);
}

// Coins.

void Stage4_6Layer::makeCoinT(float x, float y) {
  addCoinPickup(*this, tiles(x, y), [this] { addCoin(1); });
}

/// Bait: it can be reached, but there is no way back.
void Stage4_6Layer::addBigCoin() {
  auto* coin = GameObject::create("BigGold.png", getMap(), kPropZ);
  coin->setPosition({552 - coin->width() / 2, visibleSize().height / 2});
  coin->run(bobbing(20, 1));
  makeCoin(*this, coin, [this] { addCoin(100); });
}

void Stage4_6Layer::addGrassCoin() {
  addProp("BadGrass.png", {984, 120}, kFrontZ);
  addTrigger(tiles(42.5f, 5, 1, 0.2f), [this] {
    floatCoin({1032, 148.8f}, 96, 2);
    addCoin(1);
  });
}

// Only a picture and a sound: the purse does not change here, so callers pair this with `addCoin`.
void Stage4_6Layer::floatCoin(Vec2 centre, float rise, float seconds) {
  playEffect("Audio_gold.mp3");
  addPropAround("Gold.png", centre)->run(driftAway(seconds, {0, rise}));
}

void Stage4_6Layer::addLedges() {
  makeOneWayBoardT(54, 13, 8, 1);
  makeOneWayBoardT(59, 18, 7, 1);
  makeOneWayBoardT(58, 8, 13, 1);
  for (const float x : {55, 57, 59, 61}) makeCoinT(x, 15.15f);
  for (const float x : {60, 62, 64}) makeCoinT(x, 20);
  for (const float x : {59, 61, 63, 65, 67, 69}) makeCoinT(x, 10);
}

// The board holds the hero only if he comes from above and is not rising. An upward speed of 5
// lets him through, while 0.005 of solver noise stays under `kRisingSpeed` and he keeps standing.
void Stage4_6Layer::makeOneWayBoardT(float x, float y, float width, float height) {
  addWall(tiles(x, y, width, height))->onPlayerPreSolve = [this](const Contact& contact) {
    if (!contact.isFromAbove() || hero()->getSpeed().y > kRisingSpeed) contact.disable();
  };
}

void Stage4_6Layer::addCoinTrail() {
  for (const float x : {72.5f, 74.5f, 76.5f, 78.5f, 80.5f}) makeCoinT(x, 6);
  // The coins run from 72.5 to 80.5, so whoever walks along them to the end crosses the trigger at
  // 74 to 78 and opens the pit.
  addTrigger(tiles(74, 5, 4, 1), [this] { groundFall(); });
}

void Stage4_6Layer::groundFall() {
  playEffect("Audio_shit_fly.mp3");
  openPit(73, 78);
}

// The castle and its keeper.

void Stage4_6Layer::addCastle() {
  castle1_ = addProp("Castle_1.png", {2064, 120});
  GameObject* face = giveBrickFace(castle1_, "Brick_pure_emoji_smile.png");
  face->setPosition({castle1_->width() / 2, 46});
  face->setScale(0.7f);
  appyClickLogicToCastle(face);
}

/// Whoever stands up there is behind the battlements.
void Stage4_6Layer::addCastleRoof() {
  // Half of the roof's width of 100, which centres it on the castle: 2064 - 50 gives 2014, and it
  // ends at 2114.
  const float left = castle1_->x() - 50;
  SensorObject* roof = addWall({left, 258, 100, 6});
  makeOneWay(roof);
  // While no panel shows, `updatePurchasePanel` keeps the hero at `kHeroZ`, 20, so a castle at 21
  // is drawn over him. Leaving the roof puts it back among the props.
  roof->onPlayerBeginContact = [this](const Contact& contact) {
    if (contact.isFromAbove()) castle1_->setZ(kHeroZ + 1);
  };
  roof->onPlayerEndContact = [this](const Contact&) { castle1_->setZ(kPropZ); };
  addTrigger({left, 241, 100, 40}, {})->onPlayerBeginContact = [this](const Contact& contact) {
    if (contact.isFromAbove()) hero()->setZ(kPropZ - 1);
  };
}

void Stage4_6Layer::addTollSlime() {
  slime1_ = Slime::create();
  add(slime1_.get(), {castle1_->x() - slime1_->width() / 2, 265}, 8);
  // A sensor does not push the hero off, so he can stay in contact while the blows go on. It is 8
  // wider than the picture.
  giveBody(slime1_, {.size = {slime1_->width() + 8, slime1_->height()}, .sensor = true});
  // It runs on the layer: landing stops the hero's own actions.
  attackAction_ = forever(sequence(call([this] { hero()->setPicture("Player_wave_1_idle_angry.png"); }),
                                   delay(0.3f), call([this] { hitSlime(); }), delay(0.3f)));
  // Touching starts the blows and parting stops them. The first lands after 0.3 s and the others
  // 0.6 s apart, so one second of contact gives two, at 0.3 and 0.9; a shorter touch than 0.3 s
  // gives none.
  onHeroTouch(slime1_, [this] { slimeTouched(); });
  slime1_->onPlayerEndContact = [this](const Contact&) { stop(attackAction_); };

  // Until the hero gets here `slimeTalkBox_` is null, which is why its other users test it first.
  addTrigger(tiles(79, 5, 1, 20), [this] {
    slimeTalkBox_ = showBubble(TalkBox::createRight(localized("STAGE_4_6_SLIME_DEFAULT")),
                               slime1_->position() + Vec2{-50, 16}, false);
    playEffect("Audio_misc_3.mp3");
  });
}

// Without the sword the touch is deadly. Once the savings are gone it does nothing, which also
// keeps `hitSlime` from reading past the end of the array.
void Stage4_6Layer::slimeTouched() {
  if (hasEnded()) return;
  if (!owns(Item::Sword)) return killHero();
  if (slimeHits_ == kSlimeSavings.size()) return;
  run(attackAction_);
  if (slimeTalkBox_) slimeTalkBox_->setVisible(false);
  slime1_->setPicture("Slime_dead.png");
}

void Stage4_6Layer::hitSlime() {
  hero()->setPicture("Player_wave_2_idle_angry.png");
  // The index is taken before it is raised, so the first blow pays entry 0 and the fifth pays the
  // last 20, 220 in all.
  addCoin(kSlimeSavings.at(slimeHits_++));
  // The coin is placed by its centre, so half its height sets its lower edge on the slime's head.
  floatCoin({slime1_->x(), slime1_->getMaxY() + kCoinHeight / 2}, 72, 1.5f);
  playEffect("Audio_slime_hurt.mp3");
  // The loop has no end of its own; the blow that takes the last savings has to stop it.
  if (slimeHits_ < kSlimeSavings.size()) return;
  slime1_->setPicture("Slime_tear.png");
  stop(attackAction_);
}

void Stage4_6Layer::addTollGate() {
  GameObject* flag = addPropAround("PromptFlag_money.png", {2028, 120});
  // An anchor on the lower edge makes the flag swing about its foot when a refusal tilts it.
  flag->setAnchor({0.47058824f, 0});
  SensorObject* gate = addWall({castle1_->getMinX() + 14, tiles(5), tiles(1), tiles(20)});
  gate->onPlayerBeginContact = [this, gate, flag](const Contact& contact) {
    // Payment is tried first, so with 20 coins the next test already finds the toll paid and
    // nobody complains; with 19 the hero is refused. The normal's sign limits the complaint to one
    // side of the gate.
    if (!tollPaid_ && coins_ >= kToll) payToll(gate);
    if (tollPaid_ || contact.normal.x <= 0) return;
    slimeReplies("STAGE_4_6_SLIME_MONEY_NOT_ENOUGH");
    playEffect("Audio_error.mp3");
    flag->stopAllActions();
    flag->setRotation(30);
    flag->run(easeElasticOut(rotateTo(0.6f, 0)));
  };
}

void Stage4_6Layer::payToll(GameObject* gate) {
  addCoin(-kToll);
  playEffect("Audio_money_paid.mp3");
  slime1_->setPicture("Slime_laugh.png");
  tollPaid_ = true;
  // The gate stays as a sensor and still reports contacts, so `tollPaid_` has to be set for the
  // handler to ignore them.
  gate->setSensor(true);
  slimeReplies("STAGE_4_6_SLIME_MONEY_PAID");
}

void Stage4_6Layer::slimeReplies(std::string_view key) {
  if (!slimeTalkBox_) return;
  slimeTalkBox_->setContent(localized(key));
  slimeTalkBox_->show(0.1f, true, true);
}

// The bubble joins the map, so it scrolls with its speaker. Callers keep the returned pointer to
// change or hide it later.
TalkBox* Stage4_6Layer::showBubble(TalkBox* bubble, Vec2 tail, bool slideRight) {
  bubble->setPosition(tail);
  getMap()->addChild(bubble, kPropZ);
  bubble->show(0.1f, false, true, slideRight);
  return bubble;
}

// Beyond the castle.

void Stage4_6Layer::addBridge() {
  MyScale9Sprite* bridge = makeBridge(684);
  // The plank is held at half its height, so this brings its upper side level with the ground at
  // 120.
  bridge->setPosition({2232, 120 - bridge->height() / 2});
  getMap()->addChild(bridge, kPropZ);
  // The plank has no body, so this wall carries the hero. Both must go when the bridge breaks.
  SensorObject* footing = addWall(tiles(93, 4, 28, 1), Shape::Edges);
  const auto collapse = [this, bridge, footing] {
    playEffect("Audio_laugh.mp3");
    remove(footing);
    bridge->setVisible(false);
    playBrokenEffect(getMap(), {2424, 108}, kPropZ + 1);
    slimeScolds();
  };
  // The trap lies 8 tiles along a footing of 28, so the hero is well out on the bridge when it
  // gives way.
  addTrigger(tiles(101, 0, 1, 20), collapse, Shape::Edges);
}

void Stage4_6Layer::slimeScolds() {
  slime1_->setScaleX(-1);
  slime1_->setPicture("Slime_angry.png");
  if (slimeTalkBox_) slimeTalkBox_->removeFromParent();
  // The second text can come up only while the slime has not been hit; after a blow it is the
  // first.
  const int line = slimeHits_ == 0 ? MiscUtil::getRandom(1, 2) : 1;
  const float width = LocalizeManager::sharedInstance()->isChinese() ? 150 : 200;
  slimeTalkBox_ = showBubble(TalkBox::createLeft(localized("STAGE_4_6_SLIME_BRIDGE_DESTROY_%d", line), width),
                             slime1_->position() + Vec2{50, 16}, true);
}

void Stage4_6Layer::addPhoto() {
  const GameObject* base = addProp("Base.png", {3024, 120});
  auto* photo = GameObject::create("TronPhoto_1.png", getMap(), kPropZ);
  photo->setPosition({base->x(), base->getMaxY() + 15 + photo->height() / 2});
  photo->run(bobbing(10, 1));
  photo->run(loopAnimation(numbered("TronPhoto_%d.png", 1, 2), 0.5f));
  applyUpdate(giveBody(photo, {.sensor = true, .nodeDriven = true}));
  onFirstHeroTouch(photo, [this, photo] {
    photo->setVisible(false);
    playEffect("Audio_ao.mp3");
    reportAchievement("Strange");
  });
}

// The king.

void Stage4_6Layer::addSurpriseBrick() {
  UnknownBrick* brick = addQuestionBrick({1896, 216}, Shape::Box, kFrontZ);
  // The brick exists only once `buy` has sold it, so there is no king before that.
  brick->onUsedUp = [this, brick] { summonKing(brick); };
}

void Stage4_6Layer::summonKing(const GameObject* brick) {
  addStandardFinalShitKingT(79, 9.2f);
  ShitKing* king = getShitKing();
  giveBody(king, {.type = BodyType::Dynamic, .sensor = true, .nodeDriven = true});
  king->setScaleX(-1);
  playEffect("Audio_misc_4.mp3");
  // The king's position is read when this runs, after the move, so the bubble appears beside him
  // where he has stopped, on top of the brick.
  const Action greet = call([this, king] {
    if (slimeTalkBox_) slimeTalkBox_->setVisible(false);
    kingTalkBox_ =
        showBubble(TalkBox::createLeft(localized("STAGE4_6_SURPRISE")), king->position() + Vec2{35, 2}, true);
    playEffect("Audio_congratulations.mp3");
  });
  king->run(sequence(moveTo(0.7f, {king->x(), brick->getMaxY() + king->height() / 2}), greet));
}

void Stage4_6Layer::shitKingWithPlayerBeginContact(const Contact& contact) {
  TrapStageLayer::shitKingWithPlayerBeginContact(contact);
  // The hero may touch the king during the 0.7 s of his rise, before there is a bubble.
  if (kingTalkBox_) kingTalkBox_->setVisible(false);
}

}  // namespace game
