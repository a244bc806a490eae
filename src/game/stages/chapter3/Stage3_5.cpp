/*
 * Lays out a corridor in which the hero's jump flips him between floor and ceiling, and fills it
 * with saws and blocks that fall, dodge or crumble on a touch or a trigger. The parts work
 * together through flags: the ceiling patch sets ceilingFell_, which the first saws wait for, and
 * the spring brick raises springFlip_, which hides a flip from the dodging saws. The saws' death
 * callback uses the slime, and the slime's update uses the board, so both must exist before play
 * begins.
 */
#include "game/stages/chapter3/Stage3_5.h"

#include "game/stage/DynamicObjectFactory.h"

namespace game {
namespace {

struct Stage3_5SceneRegister {
  static Scene* newInstance() { return Stage3_5Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage3_5Scene", newInstance};
};

constexpr float kFloor = 96;
constexpr float kCeiling = 384;
constexpr float kBlockSize = 48;
constexpr std::string_view kBlockPicture = "UnknownBrickOver.png";
/// The camera hides what lies left of this, until the hero has been there.
constexpr float kNookRight = 96;
constexpr float kLedgeLeft = 528;
constexpr float kFallsUp = -1;

}  // namespace

void Stage3_5Layer::initStageWithPhysics() {
  addSaveSensorT(23, {22, 10});
  addHelloBoard();
  addSlimeBegin();
  addCeilingPatch();
  addFirstSaws();
  addSpringBrick();
  addDodgingSaws();
  createSaws(34, 16, 4, Side::Ceiling);
  createSaws(26, 8, 12, Side::Floor);
  addCrumblingPieces();
  for (int i = 0; i < 10; ++i) {
    for (const Side side : {Side::Ceiling, Side::Floor}) addLooseColumn(912 + kBlockSize * i, side);
  }
  for (const int y : {20, -20}) addWall({58, y, 1, 20});
  addSpeedBelt();
  addLastSaws();
  addSpeedBricks();
  addStandardFinalShitKingT(115, 6);
}

Vec2 Stage3_5Layer::calculateViewPoint(Vec2 point) {
  // A latch, set while the view is worked out: one visit left of 96 opens that part for good.
  if (hero()->x() < kNookRight) leftEdgeReleased_ = true;
  return viewPointBetween(leftEdgeReleased_ ? 0 : kNookRight, getMap()->width(), point);
}

void Stage3_5Layer::beforeFail() {
  hello1_->setContent(localized("STAGE_3_5_HELLO_%d", 2));
}

// He is lost once he is more than 100 above the top of the screen. A game that has already ended
// is left alone.
void Stage3_5Layer::checkIfFallUpOutSide() {
  if (hasEnded() || hero()->y() <= visibleSize().height + 100) return;
  playEffect("Audio_laugh.mp3");
  gotoFail(Cry::No, Boo::Yes);
}

// Building blocks.

Stage3_5Layer::Objects Stage3_5Layer::createSaws(int column, int row, int count, Side side) {
  Objects saws;
  for (int i = 0; i < count; ++i) {
    // For the ceiling, `row` is its lower edge, so the saws hang one row below it: row 16 puts
    // them at 15, upside down. On the floor they stand at `row` itself.
    const Vec2 corner = tiles(column + i, side == Side::Ceiling ? row - 1 : row);
    GameObject* saw = saws.emplace_back(giveBody(addProp("Saw2.png", corner, kPropZ - 1)));
    if (side == Side::Ceiling) saw->setScaleY(-1);
    saw->setType(ObjectType::Saw);
    saw->notStandable = true;
    letHeroThrough(saw);
    letThrough(saw, [](Sprite* other) { return typeOf(other) == ObjectType::Saw; });
    makeDeadly(saw, [this] {
      slimeBegin_->setSpeed({});
      slimeBegin_->laugh();
    });
  }
  return saws;
}

// The hall.

void Stage3_5Layer::addHelloBoard() {
  hello1_ =
      addBoard({7, 4}, {192, 216}, localized("STAGE_3_5_HELLO_%d", 1), "HelloBoard_emoji_cute.png", kFrontZ);
  giveBody(hello1_, {.size = {168, 96}, .offset = {84, 48}});
  onHeroTouch(hello1_, [this] {
    if (!hasEnded()) slimeBegin_->setPicture("Slime_crazy.png");
  });
}

/// It leaps at a hero who thinks that he is safe under the board.
void Stage3_5Layer::addSlimeBegin() {
  slimeBegin_ = addSlime({hero()->x() > 504 ? 24 : 480, kFloor});
  slimeBegin_->setPicture("Slime_angry.png");
  slimeBegin_->notStandable = true;
  slimeBegin_->setSpeed({-3, 0});
  makeDeadly(slimeBegin_, [this] {
    slimeBegin_->setZ(kFrontZ);
    slimeBegin_->setSpeed({});
  });
  slimeBegin_->setUpdateFunc([this](float /*dt*/) {
    // It gets one chance, in the first update that finds it left of the hero. slimePassed_ is set
    // before the board is checked, so a hero who gets onto the board later is not leapt at.
    if (slimeBegin_->x() >= hero()->x() || std::exchange(slimePassed_, true)) return;
    if (!hero()->standOn(hello1_)) return;
    slimeBegin_->setSpeed({});
    slimeBegin_->jump();
  });
}

void Stage3_5Layer::addCeilingPatch() {
  const Objects patch = makeDynamicGroundT({0, 16, 2, 2}, "UnknownBrickOver.png");
  for (GameObject* piece : patch) {
    onHeroTouch(piece, [this, patch] {
      if (!std::exchange(ceilingFell_, true)) letAllFall(patch, kFallsUp);
    });
  }
}

void Stage3_5Layer::addFirstSaws() {
  const Objects saws = createSaws(4, 16, 18, Side::Ceiling);
  // These two would catch on the corners of the board and of the ledge as they fall.
  for (const auto& [index, offset] : {std::pair{11, 2}, {17, -2}}) {
    saws[index]->moveWithBody(saws[index]->position() + Vec2{offset, 0});
  }
  // A hero who starts beyond the ledge's left edge has already passed these saws, so they drop
  // without waiting for the patch.
  if (hero()->x() > kLedgeLeft) return letAllFall(saws);
  // Returning false keeps the trigger waiting, so crossing it before the patch has fallen does not
  // use it up.
  addTriggerUntil(tiles(16, 4, 1, 20), [this, saws] {
    if (!ceilingFell_) return false;
    letAllFall(saws);
    playEffect("Audio_ao.mp3");
    return true;
  });
}

// The ledge.

void Stage3_5Layer::addSpringBrick() {
  GameObject* springBrick = addBlock(kBlockPicture, {480, kCeiling});
  onHeroTouch(springBrick, [this, springBrick] {
    playEffect("Audio_spring.mp3");
    springBrick->run(sequence(moveBy(0.1f, {0, -10}), moveBy(0.1f, {0, 10})));
    // The flag is up only while hero()->jump() runs. The onJump hook then skips dodge, which
    // leaves flipCount_ as it was, and the saws are out of step with the hero from there on.
    springFlip_ = true;
    hero()->jump();
    // A touch that has not flipped him must not hide his own next flip from the saws.
    springFlip_ = false;
  });
}

/// They are always where the hero is about to land, unless the spring has flipped him once behind their back.
void Stage3_5Layer::addDodgingSaws() {
  dodgingSawsArmed_ = hero()->x() > kLedgeLeft;
  addTrigger(tiles(22, 10, 4, 0.5f), [this] { dodgingSawsArmed_ = true; });
  const Objects saws = createSaws(22, 16, 4, Side::Ceiling);
  giveBody(saws.front(), {.size = {saws.front()->width() / 2, saws.front()->height()}});
  hero()->onJump = [this, saws] {
    if (!springFlip_ && dodgingSawsArmed_ && hero()->x() < 960) dodge(saws);
  };
}

// Odd flips send the saws right and even ones bring them back: a saw at 600 goes to 696, then to
// 600 again.
void Stage3_5Layer::dodge(const Objects& saws) {
  const float distance = ++flipCount_ % 2 == 1 ? 96 : -96;
  for (GameObject* saw : saws) {
    saw->setBodyType(BodyType::Kinematic);
    // The action below moves the node, which therefore must not follow its body.
    saw->nodeFollowsBody = false;
    applyUpdate(saw);
    saw->run(moveBy(0.35f, {distance, 0}));
    playEffect("Audio_miss.mp3");
  }
}

void Stage3_5Layer::addCrumblingPieces() {
  const Objects pieces = makeDynamicGroundT({34, 8, 2, 1}, "UnknownBrickOver.png");
  addTrigger(tiles(34, 10, 4, 0.5f), [this, pieces] {
    for (GameObject* piece : pieces) crumble(piece);
  });
}

// Pictures 1 to 4 come at 0, 0.12, 0.24 and 0.36 seconds, and the piece breaks at 0.48.
void Stage3_5Layer::crumble(GameObject* piece) {
  constexpr float kCrackSeconds = 0.12f;
  constexpr int kCracks = 4;
  piece->moveToParent(getMap(), kPropZ);
  for (int crack = 0; crack < kCracks; ++crack) {
    addCalcTimeJob(kCrackSeconds * crack, [piece, crack] {
      piece->setPicture(fillIn("UnknownBrickOver_crevice_%d.png", crack + 1));
    });
  }
  addCalcTimeJob(kCrackSeconds * kCracks, [this, piece] { broken(piece); });
}

// The run.

void Stage3_5Layer::addLooseColumn(float x, Side side) {
  const float y = side == Side::Ceiling ? kCeiling : 0;
  const Objects column{addBlock(kBlockPicture, {x, y}), addBlock(kBlockPicture, {x, y + kBlockSize})};
  for (GameObject* block : column) {
    block->onPlayerBeginContact = [this, column, side](const Contact& contact) {
      // A side contact returns before the flag is touched, so brushing past does not use it up.
      // The flag sits on the first block for both, so a touch on either drops the pair, once.
      if (contact.isFromSide() || std::exchange(column.front()->isTriggered, true)) return;
      letAllFall(column, side == Side::Ceiling ? kFallsUp : 1);
    };
  }
}

void Stage3_5Layer::addSpeedBelt() {
  // One trigger lies near the ceiling and one near the floor, since the hero may arrive on either.
  for (const float row : {13.9f, 6.f}) {
    addTrigger(tiles(58.1f, row, 5.9f, 0.1f), [this] {
      hero()->extraSpeedX = 9;
      if (hero()->isIdle) hero()->idle(true);
    });
  }
  // The saws change sides every six columns, without a gap: ceiling 64 to 69, floor 70 to 75, and
  // so on up to 93. The hero has to flip at each change.
  for (const int column : {64, 76, 88}) createSaws(column, 16, 6, Side::Ceiling);
  for (const int column : {70, 82}) createSaws(column, 4, 6, Side::Floor);
}

void Stage3_5Layer::addLastSaws() {
  const Objects saws = createSaws(94, 14, 10, Side::Ceiling);
  addTrigger(tiles(94.1f, 6, 1, 8), [this, saws] { letAllFall(saws, 0.47f); });
}

void Stage3_5Layer::addSpeedBricks() {
  Objects bricks;
  for (const int x : {2496, 2544}) {
    for (const int y : {0, 48}) bricks.push_back(addBlock(kBlockPicture, {x, y}));
    bricks.push_back(addBlock("UnknownBrickOver_speed.png", {x, 96}));
    bricks.back()->setScaleY(-1);
  }
  // Both stacks of three share one list, so they drop together.
  addTrigger(tiles(105.3f, 6, 1, 10), [this, bricks] { letAllFall(bricks); });
}

}  // namespace game
