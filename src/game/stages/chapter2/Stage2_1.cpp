/*
 * Places every prop, trap and trigger of the stage once, and from then on lets contact and jump
 * callbacks run it. The poison and the slime share one thread of state: knocking a brick fills
 * poison_, another knock may throw it back, and its touch either ends the attempt or sets
 * slimeHurt_. That flag turns the slime from a deadly follower into something solid. The two pipes
 * share inCoinRoom_, which chooses the part of the map that the view may show.
 */
#include "game/stages/chapter2/Stage2_1.h"

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Props.h"

namespace game {
namespace {

// Constructing the static reg_ passes the factory the scene's name and the function that creates
// it, with no call from this code.
struct Stage2_1SceneRegister {
  static Scene* newInstance() { return Stage2_1Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage2_1Scene", newInstance};
};

// To the left on release, and to the right once a brick has knocked it back.
constexpr float kPoisonSpeed = 4.2f;
/// The coin room lies beyond this.
constexpr float kMainAreaWidth = 2256;
constexpr int kCoinColumns = 7;
constexpr std::array kCoinRows{5, 7, 12, 14};
// Derived from the layout, 7 * 4 = 28, so the count that completes the room follows any change to
// the grid.
constexpr int kCoinCount = kCoinColumns * kCoinRows.size();
constexpr Size kPlatformSize{120, 24};
constexpr float kPlatformBottom = 264;

/// Takes a platform's left edge to `left`.
Action driftTo(float seconds, float left) {
  // The action moves the middle of the node: for a left edge of 864 it goes to x = 864 + 60 = 924
  // and y = 264 + 12 = 276.
  return moveTo(seconds, Vec2{left, kPlatformBottom} + kPlatformSize.middle());
}

}  // namespace

void Stage2_1Layer::initStageWithPhysics() {
  addSaveSensorT(32.5f, {32, 12});
  addBoard({8, 4}, {120, 288}, localized("STAGE_2_1_HELLO_1"), "HelloBoard_emoji_smile.png");
  addPoisonBricks();
  addCopycatSlime();
  addFloorTrap();
  addEntryPipe();
  addCoins();
  addExitPipe();
  addFlags();
  addHiddenBrick({864, 384}, Shape::Edges, kFrontZ);
  addFirstPlatform();
  addHollowWall();
  addHiddenBrickRow();
  // Its left edge goes from 1536 to 1872 - 120 = 1752 in 2.5 seconds, so its right edge ends where
  // the saws begin; then it goes back past its start to 1392.
  addDriftingPlatform(1536, sequence(driftTo(2.5f, 1872 - kPlatformSize.width), driftTo(5, 1392)));
  addSawStrip();
  addStandardFinalShitKingT(87, 12);
  addWall(tiles(94, 12, 1, 20));
}

// The view is held to one side of kMainAreaWidth, so neither part shows while the hero is in the
// other.
Vec2 Stage2_1Layer::calculateViewPoint(Vec2 point) {
  return inCoinRoom_ ? viewPointBetween(kMainAreaWidth, getMap()->width(), point)
                     : viewPointBetween(0, kMainAreaWidth, point);
}

// The slime and its poison.

void Stage2_1Layer::addPoisonBricks() {
  for (const int x : {360, 408, 456}) {
    UnknownBrick* brick = addQuestionBrick({x, 192}, Shape::Edges);
    brick->onKnock = [this, brick] { bouncePoisonOff(brick); };
  }
  // The poison comes out here, at 504, and slides left over the other three, which are therefore
  // the ones able to knock it back.
  UnknownBrick* last = addQuestionBrick({504, 192}, Shape::Edges);
  last->onKnock = [this, last] { releasePoison(last); };
}

void Stage2_1Layer::releasePoison(const GameObject* brick) {
  poison_ = GameObject::create("Thumb_poison_1.png");
  poison_->notStandable = true;
  letHeroThrough(poison_);
  poison_->onObjectBeginContact = [this](Sprite* other, const Contact&) { poisonTouched(other); };
  riseFromBrick(poison_, brick, 0.5f, [this] { sendSliding(poison_, -kPoisonSpeed); });
}

void Stage2_1Layer::bouncePoisonOff(const GameObject* brick) {
  // Before the last brick is knocked there is no poison; after one bounce the others leave it
  // alone.
  if (!poison_ || poisonBounced_ || poison_->y() <= brick->getMaxY()) return;
  // The poison must overlap the brick sideways. Edges that only meet do not count.
  if (poison_->getMinX() >= brick->getMaxX() || poison_->getMaxX() <= brick->getMinX()) return;
  poisonBounced_ = true;
  poison_->setSpeed({kPoisonSpeed, 20});
}

void Stage2_1Layer::poisonTouched(const Sprite* other) {
  if (isHero(other)) {
    gotoFail(Cry::Yes, Boo::Yes);
    playEffect("Audio_monster_dead.mp3");
  } else if (other == slimeSync_) {
    hurtSlime();
  } else {
    // Whatever else it touches leaves the poison as it is, still moving.
    return;
  }
  poison_->setVisible(false);
  remove(poison_);
}

void Stage2_1Layer::addCopycatSlime() {
  slimeSync_ = addSlime({0, 120}, kPropZ, {40, 36});
  slimeSync_->setPicture("Slime_laugh.png");
  slimeSync_->setScaleX(-1);
  // Both are marked here, but hurtSlime() clears the mark on the slime alone, which makes it the
  // step up to the pipe.
  slimeSync_->notStandable = true;
  hero()->notStandable = true;
  addCalcTimeJob(1, [this] { slimeSync_->setNeedToUpdateSpeedX(4.5f); });

  onHeroTouch(slimeSync_, [this] {
    if (hasEnded() || slimeHurt_) return;
    killHero();
    slimeSync_->laugh({2400, 0});
  });
  // Until the slime is hurt their bodies do not push each other, though the touch is still
  // reported and kills. Afterwards the contact stays enabled and the hero can stand on it.
  slimeSync_->onPlayerPreSolve = [this](const Contact& contact) {
    if (!slimeHurt_) contact.disable();
  };
  hero()->onJump = [this] {
    if (slimeSync_->canJump() && !slimeHurt_) slimeSync_->setSpeedY(18);
  };
}

/// It flinches, and then trudges on as far as the pipe.
void Stage2_1Layer::hurtSlime() {
  playEffect("Audio_slime_hurt.mp3");
  slimeSync_->setPicture("Slime_tear.png");
  // This one flag ends the deadly touch, the disabled contact and the copied jumps.
  slimeHurt_ = true;
  slimeSync_->notStandable = false;
  doJob([this] { slimeSync_->setSpeed({}); });
}

void Stage2_1Layer::addFloorTrap() {
  std::vector<GameObject*> blocks;
  for (const int y : {0, 48}) blocks.push_back(addBlock("BrickGround.png", {432, y}));
  // The sensor ends at 18 tiles, which is 432, just where the blocks begin. Its own callback is
  // empty, because the handler set below must answer to the slime as well as to the hero.
  SensorObject* brink = addTrigger(tiles(17.8f, 4, 0.2f, 4), {});
  brink->onObjectBeginContact = [this, blocks](Sprite* other, const Contact&) {
    if (!isHero(other) && other != slimeSync_) return;
    // Tested after the check on who touched it, so that another object, such as the poison, cannot
    // use up the single fall.
    if (std::exchange(floorFallen_, true)) return;
    doJob([this, blocks] { letAllFall(blocks); });
  };
}

// The coin room.

void Stage2_1Layer::addEntryPipe() {
  addOpenPipe("Pipe_196.png", 32, 7.9f, kFrontZ - 1);
  // The pipe's walls stand in columns 32 and 35; the trigger fills the two open columns between
  // them.
  addTrigger(tiles(33, 4, 2, 2), [this] { travelByPipe({2448, 456}, true); });
}

void Stage2_1Layer::addCoins() {
  const auto count = [this] {
    if (++coinsTaken_ == kCoinCount) reportAchievement("Rich");
  };
  for (const int row : kCoinRows) {
    for (int column = 0; column < kCoinColumns; ++column)
      addCoinPickup(*this, {2520 + 48 * column, tiles(row + 0.3f)}, count);
  }
}

void Stage2_1Layer::addExitPipe() {
  addOpenPipe("Pipe_72.png", 120, 3, kFrontZ);
  addTrigger(tiles(121, 4, 2, 0.2f), [this] { travelByPipe({1320, 168}, false); });
  // The end where the hero comes out is only a picture turned upside down, with no walls or
  // trigger.
  addProp("Pipe_72.png", {1272, 120}, kFrontZ)->setScaleY(-1);
}

/// Only its sides are solid. `column` and `wallHeight` are in tiles.
void Stage2_1Layer::addOpenPipe(std::string_view picture, float column, float wallHeight, int z) {
  addProp(picture, tiles(column, 4), z);
  addWall(tiles(column, 4, 1, wallHeight));
  addWall(tiles(column + 3, 4, 1, wallHeight));
}

void Stage2_1Layer::travelByPipe(Vec2 destination, bool toCoinRoom) {
  playEffect("Audio_misc_4.mp3");
  // Set before the teleport, so that a view worked out for the new place already uses the right
  // part of the map.
  inCoinRoom_ = toCoinRoom;
  teleportHero(destination);
  getParentScene()->getBackground()->setColor(toCoinRoom ? kDarkBackground : kWhite);
}

// The way to the king.

void Stage2_1Layer::addFlags() {
  addProp("PromptFlag_2.png", {})->setRightBottomPostion({1272, 124.8f});
  addProp("PromptFlag_2.png", {850.8f, 124.8f}, kPropZ + 1)->setScaleX(-1);
}

/// It sets off when the hero first touches it, and does not take him along.
GameObject* Stage2_1Layer::addDriftingPlatform(float left, Action drift) {
  GameObject* platform = addProp("Float_120.png", {left, kPlatformBottom});
  // The action moves the node, and the body has to follow it.
  giveBody(platform, {.type = BodyType::Kinematic, .nodeDriven = true});
  onFirstHeroTouch(platform, [platform, drift = std::move(drift)] { platform->run(drift); });
  return platform;
}

void Stage2_1Layer::addFirstPlatform() {
  GameObject* platform = addDriftingPlatform(1008, driftTo(2, 864));
  // A child of the platform, so it rides along.
  GameObject::create("PromptFlag_1_no.png", platform, kPropZ)
      ->setRightBottomPostion({platform->width(), platform->height()});
}

void Stage2_1Layer::addHollowWall() {
  for (const int x : {1248, 1296, 1344}) {
    for (const int y : {192, 240}) addProp("BrickGround.png", {x, y}, kFrontZ);
  }
  // The blocks above are only pictures. The solid parts are columns 52 to 53 and 56 to 57, which
  // leaves a shaft two tiles wide between them.
  addWall(tiles(52, 5, 2, 7));
  addWall(tiles(56, 5, 2, 7));
}

/// They spoil the jump over the saws. Revealed, they are the way over, but the last two crumble.
void Stage2_1Layer::addHiddenBrickRow() {
  for (const int x : {1704, 1752}) addHiddenBrick({x, 384}, Shape::Edges);
  for (const int x : {1800, 1848}) {
    UnknownBrick* brick = addHiddenBrick({x, 384}, Shape::Edges);
    brick->onPlayerBeginContact = [this, brick](const Contact& contact) {
      // The order matters: isTriggered is set only by a landing on a brick that already shows, so
      // the knock that reveals it does not start the crumbling.
      if (!contact.isFromAbove() || !brick->isVisible() || std::exchange(brick->isTriggered, true)) return;
      broken(brick, 0.3f);
    };
  }
}

void Stage2_1Layer::addSawStrip() {
  addTrigger(tiles(78.1f, 12, 3.9f, 0.2f), [this] {
    raiseSaws({1872, 288}, 4);
    killHero();
  });
}

}  // namespace game
