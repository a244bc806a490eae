/*
 * Builds the stage from left to right and runs its part up to the river: the wall, the creeping
 * slime, the pit and the question bricks. The direction the hero faces is the shared input. Each
 * update gives it to the stick and, until the creeping slime has been launched, to that slime;
 * after that a change of direction goes to the pipe and the last slimes through heroTurned. The
 * other link between the parts is strength_, which the helmet sets and smash asks for when a brick
 * is knocked, here and under the king.
 */
#include "game/stages/chapter4/Stage4_2.h"

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Slimes.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

struct Stage4_2SceneRegister {
  static Scene* newInstance() { return Stage4_2Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage4_2Scene", newInstance};
};

constexpr float kStickSpin = toRadians(-270);
constexpr Vec2 kCreepingSpeed{1, 0};
/// A hero who starts to the right of these starts at the first checkpoint, or beyond the river.
constexpr float kPastThePit = 504;
constexpr float kPastTheRiver = 1080;

// The question bricks in the wall: two crates to stack, and the one that they let the hero reach.
constexpr Vec2 kLowCrate = tiles(8, 13);
constexpr Vec2 kHighCrate = tiles(2, 15);
constexpr Vec2 kBombBrick = tiles(12, 17);

/// In tiles, with both ends included.
struct Bricks {
  int left, right, bottom, top;
};
// The loops take two tiles a step, so both ends of a range need the same parity, or the far end
// gets no brick: 45 to 73 gives 15 bricks, 45 to 72 would give 14.
constexpr Bricks kBricks[] = {
    {0, 12, 9, 17},    // The wall.
    {45, 73, 16, 16},  // The corridor's upper row...
    {46, 50, 14, 14},  // ...and its lower one, on either side of the pipe.
    {56, 72, 14, 14},  //
    {16, 42, 19, 19},  // The ceiling.
    {79, 99, 6, 6},    // The tunnel's roof...
    {79, 81, 8, 12},   // ...and the tower on it.
};

}  // namespace

void Stage4_2Layer::initStageWithPhysics() {
  // The helmet lies behind a hero who starts beyond the river, so he has its strength at once.
  strength_ = hero()->x() > kPastTheRiver;
  fillDynaMapBrick();
  stick1_ = RotatingStick::add(*this, {360, 240}, kStickSpin, 0, "RotateStick_120.png");
  if (!visit()->slimePassed && hero()->x() <= kPastThePit) addCreepingSlime();
  addFallingBricks();
  addSaveSensorT(22, {22, 4});
  addWallPuzzle();
  addQuestionRow();
  helloBoard_ =
      addBoard({7, 4}, {816, 264}, localized("STAGE_4_2_HELLO_1"), "HelloBoard_emoji_lady_smile.png");
  addRiver();
  addBoat();
  addBigFish();
  addSaveSensorT(46.1f, {47, 8});
  addBobbingPipe();
  addCopycatSlime();
  addEndSlimes();
  addSaveSensorT(79, {79, 14});
  addGear();
  addKing();
  addHiddenTunnel();
  addFallingFloor();
  addWall(tiles(73, 20, 3, 10));
}

void Stage4_2Layer::updateStage(float /*dt*/) {
  if (!stickStopped_) stick1_->setSpin(hero()->scaleX() * kStickSpin);
  // Must come before the check for a turn. updateCreepingSlime stores the new direction in
  // facingRightBefore_ itself, so that check sees no change until the slime is launched.
  if (slime1_ && !slimeLaunched_) updateCreepingSlime();
  if (syncActive_ && !hasEnded()) updateCopycatSlime();
  if (isFacingRight() != facingRightBefore_) heroTurned();
  if (fishAttacking_) followHeroWithFish();
  if (bridge_) bridge_->updateHammer();
  facingRightBefore_ = isFacingRight();
}

void Stage4_2Layer::heroTurned() {
  if (pipeReacts_) {
    // Either action may be under way. Both are made of moves to fixed points, so the new one can
    // take over from any height.
    pipe_->stopAllActions();
    pipe_->run(isFacingRight() ? pipeSlowAction_ : pipeFastAction_);
  }
  if (endSlimesReact_) {
    // The slimes may be jumping already when a hero facing left sets endSlimesReact_. Without this
    // stop, his next turn to the right would start the action on top of itself.
    stop(endSlimesAction_);
    if (isFacingRight()) run(endSlimesAction_);
  }
}

Stage4_2Scene* Stage4_2Layer::visit() const {
  return static_cast<Stage4_2Scene*>(getParentScene());
}

// Bricks.

void Stage4_2Layer::fillDynaMapBrick() {
  for (const Bricks& bricks : kBricks) {
    for (int x = bricks.left; x <= bricks.right; x += 2) {
      for (int y = bricks.bottom; y <= bricks.top; y += 2) makeDynaBrickT(x, y);
    }
  }
}

void Stage4_2Layer::makeDynaBrickT(int x, int y) {
  const Vec2 corner = tiles(x, y);
  // addWallPuzzle fills these three places. The comparison is exact, which works because both
  // sides come from tiles() with whole numbers, and each place must be one that the loops visit:
  // in the wall an even column and an odd row, such as 8 and 13.
  if (corner == kLowCrate || corner == kHighCrate || corner == kBombBrick) return;
  makeBreakable(addProp(kBrickPicture, corner));
}

void Stage4_2Layer::makeBreakable(GameObject* brick) {
  giveBody(brick, {.shape = Shape::Edges});
  brick->onPlayerBeginContact = [this, brick](const Contact& contact) {
    if (contact.isFromBelow()) smash(brick);
  };
}

/// A head may meet several edges of a brick at once, but it breaks only once.
void Stage4_2Layer::smash(GameObject* brick) {
  // strength_ is tested first, so a knock without the helmet does not use up isTriggered and the
  // brick can still be broken later.
  if (strength_ && !std::exchange(brick->isTriggered, true)) broken(brick, 0, getMap(), 12);
}

// The slime that creeps up behind the hero's back.

void Stage4_2Layer::addCreepingSlime() {
  slime1_ = addSlime({0, 96});
  slime1_->createBox2dObjectWithPolyShape(getWorld(), {slime1_->width() - 2, slime1_->height() - 4});
  slime1_->setScaleX(-1);
  slime1_->notStandable = true;
  slime1_->setPicture("Slime_laugh.png");
  slime1_->setSpeed(kCreepingSpeed);
  makeDeadly(slime1_);
  slime1_->setUpdateFunc([this](float) {
    // The flag is kept on the scene and read when the stage is built. A slime that gets past after
    // the attempt has ended does not count.
    if (slime1_->x() > hero()->x() + 48 && !hasEnded()) visit()->slimePassed = true;
  });
  showSlimeTalkBox(localized("STAGE_4_2_SLIME_1"));
}

void Stage4_2Layer::showSlimeTalkBox(std::string_view text) {
  talkBox1_ = TalkBox::createLeft(text, 160);
  getMap()->addChild(talkBox1_, slime1_->z());
  talkBox1_->show(0.1f, true, true);
}

/// While it creeps, the hero's turns are its alone: nothing further on hears of them.
void Stage4_2Layer::updateCreepingSlime() {
  const bool unwatched = isFacingRight();
  talkBox1_->setPosition(slime1_->position() + Vec2{25, 0});
  talkBox1_->setVisible(unwatched);
  slime1_->setSpeed(unwatched ? kCreepingSpeed : Vec2{});
  slime1_->setOpacity(unwatched ? 255 : 100);
  slime1_->setScaleX(unwatched ? -1 : 1);
  // Counts turns from left to right, so facing right from the start adds nothing and the third
  // turn back launches the slime. It comes after the lines that set the speed and the talk box,
  // which would otherwise undo what launchSlime1 does.
  if (unwatched && !facingRightBefore_ && ++turnCount_ == 3) launchSlime1();
  facingRightBefore_ = unwatched;
}

void Stage4_2Layer::launchSlime1() {
  slimeLaunched_ = true;
  talkBox1_->setVisible(false);
  giveSword(slime1_);
  slime1_->setSpeed({11, 0});
  playEffect("Audio_miss.mp3");
}

void Stage4_2Layer::addFallingBricks() {
  std::vector<GameObject*> bricks;
  for (const int y : {0, 48}) bricks.push_back(addBlock(kBrickPicture, {432, y}));
  const auto drop = [this, bricks] { letAllFall(bricks); };
  addTrigger(tiles(18, 0, 1, 20), drop);
  if (hero()->x() > kPastThePit) drop();
}

// Question bricks.

void Stage4_2Layer::addWallPuzzle() {
  const auto addCrate = [this](Vec2 corner, float friction) {
    UnknownBrick* crate = addWallQuestion(corner);
    crate->onUsedUp = [this, crate, friction] {
      letFall(crate);
      crate->setFriction(friction);
    };
  };
  addCrate(kLowCrate, 0.5f);
  addCrate(kHighCrate, 0.9f);
  UnknownBrick* bombBrick = addWallQuestion(kBombBrick);
  bombBrick->onUsedUp = [this, bombBrick] { releaseBomb(bombBrick); };
}

/// Its body is narrow enough to drop down a shaft of its own width.
UnknownBrick* Stage4_2Layer::addWallQuestion(Vec2 corner) {
  UnknownBrick* brick = add(UnknownBrick::create(), corner);
  giveBody(brick, {.size = {brick->width() - 4, brick->height()}});
  return brick;
}

void Stage4_2Layer::addQuestionRow() {
  const auto addQuestion = [this](int place) {
    UnknownBrick* brick = addQuestionBrick({576 + 48 * place, 216}, Shape::Edges);
    brick->onSolidKnock = [this, brick] { smash(brick); };
    return brick;
  };
  addQuestion(0)->onUsedUp = [this] {
    // Stopping the spin is not enough: updateStage sets it anew at each update until this is true.
    stickStopped_ = true;
    stick1_->setSpin(0);
  };
  UnknownBrick* helmetBrick = addQuestion(1);
  helmetBrick->onUsedUp = [this, helmetBrick] { releaseHelmet(helmetBrick); };
  addQuestion(2)->onUsedUp = [this] { showOnBoard(2, "HelloBoard_emoji_cute.png"); };
}

void Stage4_2Layer::releaseHelmet(const GameObject* brick) {
  const Vec2 top{brick->x(), brick->getMaxY()};
  GameObject* helmet = addPropAround("Helmet.png", top, kPropZ - 1);
  // Brings the helmet's top level with the brick's, behind which the lower z hides it. It then
  // rises by its height plus 4, which leaves its foot 4 above the brick.
  helmet->shift({0, -helmet->height() / 2});
  helmet->notStandable = true;
  // The body waits for the end of the rise, since the helmet starts inside the brick and the two
  // would collide.
  helmet->run(sequence(moveBy(0.5f, {0, helmet->height() + 4}), call([this, helmet] {
                         giveBody(helmet, {.size = {helmet->width(), helmet->height() - 2}});
                       })));
  onFirstHeroTouch(helmet, [this, helmet] {
    remove(helmet);
    gainStrength();
  });
}

void Stage4_2Layer::gainStrength() {
  playEffect("Audio_ao.mp3");
  strength_ = true;
  auto* label = MyLabelTTF::create(localized("STAGE_4_2_STRENTH"), "", 16);
  label->setColor(kWhite);
  label->setPosition({hero()->x(), hero()->getMaxY() + 8 + label->height() / 2});
  getMap()->addChild(label, kFrontZ);
  label->run(driftAway(2.5f, {0, 30}));
}

void Stage4_2Layer::showOnBoard(int line, std::string_view emoji) {
  helloBoard_->setContent(localized("STAGE_4_2_HELLO_%d", line));
  helloBoard_->setEmoji(emoji);
}

}  // namespace game
