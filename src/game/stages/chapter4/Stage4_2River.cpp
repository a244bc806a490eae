// Stage 4-2: the river, with its boat and its fish, and the bomb that makes it safe.

#include <algorithm>

#include "game/overlays/DPadLayer.h"
#include "game/stages/chapter4/Stage4_2.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyLayerColor.h"

namespace game {
namespace {

constexpr int kNearBank = 720;
constexpr int kFarBank = 1104;
constexpr float kMidstream = 912;
constexpr float kWaterline = 60;
constexpr float kBlastRadius = 35;

constexpr int kBombZ = 21;
// The fish is drawn behind the water, the waves and the banks, which cover it for as long as it is
// low.
constexpr int kFishZ = 31;
constexpr int kWaterZ = 32;
constexpr int kWavesZ = 33;
constexpr int kBankZ = 34;

}  // namespace

// The bomb.

void Stage4_2Layer::releaseBomb(GameObject* brick) {
  playEffect("Audio_misc_5.mp3");
  GameObject* bomb = addPropAround("Bomb.png", brick->position(), kFrontZ);
  remove(brick);
  giveBody(bomb, {.type = BodyType::Dynamic});
  letHeroThrough(bomb);
  onFirstHeroTouch(bomb, [this, bomb] {
    addBombBtn();
    remove(bomb);
  });
}

void Stage4_2Layer::addBombBtn() {
  bombBtn_ = MyButton::create("Thumb_dpad_bomb.png");
  bombBtn_->setPosition(getDPadLayer()->placeBesideFunc1(bombBtn_));
  bombBtn_->setClickedFunc([this] { throwBomb(); });
  addChild(bombBtn_, 105);
  playEffect("Audio_ao.mp3");

  SensorObject* riverBed = addWall(tiles(30, 0, 16, 0.3f));
  riverBed->notStandable = true;
  // Holds up nothing but the thrown bomb, which can come to rest under the water instead of
  // dropping out of the stage. Before the throw lanchedBomb_ is null, and whatever comes passes
  // through.
  letThrough(riverBed, [this](Sprite* other) { return other != lanchedBomb_; });
}

void Stage4_2Layer::throwBomb() {
  // With the button gone there is just one throw, and so a single bomb for detonateBomb to find.
  bombBtn_->removeFromParent();
  const float facing = hero()->scaleX();
  lanchedBomb_ = addPropAround("Bomb.png", hero()->position(), kBombZ);
  lanchedBomb_->shift({facing * (hero()->width() / 2 + lanchedBomb_->width() / 2 + 10), 0});
  giveBody(lanchedBomb_, {.type = BodyType::Dynamic, .friction = 0.5f, .speed = {10 * facing, 18}});
  playEffect("Audio_misc_5.mp3");
  addCalcTimeJob(2.5f, [this] { detonateBomb(); });
}

void Stage4_2Layer::detonateBomb() {
  const Vec2 centre = lanchedBomb_->position();
  const auto catches = [centre](const Node* node) {
    return (node->position() - centre).length() < kBlastRadius;
  };
  playEffect("Audio_bomb.mp3");
  explode(getMap(), centre, kBombZ);
  if (catches(hero())) gotoFail(Cry::Yes, Boo::Yes);
  // Clearing boat_ along with the boat keeps swallowHero from touching it afterwards.
  if (catches(boat_)) remove(std::exchange(boat_, nullptr));
  // The distance to the fish does not matter: a bomb that is low enough and between the banks
  // kills it, so one at x 730 does as well as one at 912.
  if (centre.y < 72 && centre.x > kNearBank && centre.x < kFarBank) fishDead();
  remove(lanchedBomb_);
}

// The crossing.

void Stage4_2Layer::addRiver() {
  for (const Rect bank : {Rect{28, 0, 1, 2}, Rect{46, 0, 1, 4}})
    makeDynamicGroundT(bank, kBrickPicture).front()->parent()->setZ(kBankZ);
  const Action ripple = loopAnimation(numbered("River_0%d.png", 1, 6), 0.1f);
  for (int x = kNearBank; x < kFarBank; x += 48)
    addProp("River_01.png", {x, kWaterline}, kWavesZ)->run(ripple);
  // Reaches from 696 to 1128, which is 24 beyond the waves on either side. The banks are drawn in
  // front and cover the ends.
  auto* water = MyLayerColor::create(kWhite, {432, 62.4f});
  water->setPosition({696, 0});
  GameObject::create("River_depths.png", water)->setLeftBottomPostion({0, 0});
  getMap()->addChild(water, kWaterZ);
}

/// It does not carry the hero along: he has to keep up with it.
void Stage4_2Layer::addBoat() {
  GameObject* boat = boat_ = addProp("Boat_1.png", {722.4f, kWaterline}, kFrontZ);
  // The body is a strip 6 high. Its offset is measured from the centre of the picture, so 25 minus
  // half the height puts the middle of the strip 25 above the foot of the boat.
  giveBody(boat,
           {.type = BodyType::Kinematic, .size = {boat->width(), 6}, .offset = {0, 25 - boat->height() / 2}});
  onFirstHeroTouch(boat, [this, boat] {
    boatMoving_ = true;
    boat->setSpeed({2, 0});
    boat->run(loopAnimation(numbered("Boat_%d.png", 1, 2), 0.5f));
  });
  boat->setUpdateFunc([boat](float) {
    if (boat->getMaxX() >= kFarBank) boat->setSpeed({});
  });
}

void Stage4_2Layer::addBigFish() {
  addTriggerUntil(tiles(38, 0, 1, 20), [this] { return leapAtBoat(); });
  bigFish_ = addPropAround("BigFish_1.png", {kMidstream, 0}, kFishZ);
  bigFish_->setY(-bigFish_->height() / 2);
  giveBody(bigFish_, {.type = BodyType::Kinematic, .sensor = true, .nodeDriven = true});
  onFirstHeroTouch(bigFish_, [this] { swallowHero(); });
}

bool Stage4_2Layer::leapAtBoat() {
  // The answer tells the trigger whether the leap has begun. It is false while the boat has yet to
  // move, and once the fish is dead.
  if (!boatMoving_ || !bigFish_) return false;
  playEffect("Audio_shit_fly.mp3");
  fishAttacking_ = true;
  // The fish waits at minus half its height, so one 80 high leaps 288 + 40 = 328 and falls back as
  // far. The leap has no sideways part; that is left to followHeroWithFish.
  const Vec2 leap{0, 288 - bigFish_->y()};
  bigFish_->run(sequence(easeOut(moveBy(0.8f, leap), 2.5f), showPicture("BigFish_2.png"),
                         call([this] { bigFish_->setScaleY(-1); }), easeIn(moveBy(0.8f, -leap), 2.5f)));
  return true;
}

void Stage4_2Layer::followHeroWithFish() {
  const float half = bigFish_->width() / 2;
  // Keeps the whole fish between the banks: one 100 wide stays between 770 and 1054.
  bigFish_->setX(std::clamp(hero()->x(), kNearBank + half, kFarBank - half));
}

void Stage4_2Layer::swallowHero() {
  hero()->setVisible(false);
  if (boat_ && fishAttacking_) boat_->setVisible(false);
  hero()->dead(Cry::No);
  addCalcTimeJob(0.1f, [this] { gotoFail(Cry::Yes, Boo::Yes); });
  playEffect("Audio_laugh.mp3");
  reportAchievement("Bait");
}

void Stage4_2Layer::fishDead() {
  // A fish that has leapt outlives the bomb. fishAttacking_ is never cleared, and
  // followHeroWithFish needs bigFish_ at each update from then on.
  if (fishAttacking_) return;
  remove(std::exchange(bigFish_, nullptr));
  GameObject* corpse = addPropAround("BigFish_dead.png", {kMidstream, 0}, kFishZ);
  corpse->setRotation(15);
  corpse->run(sequence(moveTo(1.5f, {kMidstream, 108}), fadeOut(2)));
  showOnBoard(3, "HelloBoard_emoji_smile.png");
}

}  // namespace game
