/*
 * Runs a stage of falling things that ends with a lever and a pair of slimes. Triggers set off the
 * early traps as the hero goes east: the sword is drawn, thrown, and brings down the board, and
 * the board's fall arms the collapse of the floor behind it. The lever lowers the girl's platform,
 * and a second touch within 1.5 seconds brings her back. Otherwise the boy arms himself and
 * `updateStage` moves him after the hero frame by frame. `switchCount_`, `boyAngry_` and
 * `boyChasing_` decide between these ends.
 */
#include "game/stages/chapter1/Stage1_2.h"

#include <algorithm>
#include <cmath>

#include "game/overlays/OptionLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Slimes.h"
#include "game/widgets/TalkBox.h"

namespace game {
namespace {

struct Stage1_2SceneRegister {
  static Scene* newInstance() { return Stage1_2Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage1_2Scene", newInstance};
};

constexpr Size kBoardSize{192, 96};
constexpr Vec2 kFlyingKingPlace{600, 451.2f};
/// Between the flying king and the hint button, on a screen so narrow that he would fly behind it.
constexpr float kHintButtonGap = 4;
constexpr float kFloorCrackY = 112.8f;
// Kinematic and driven by the node, so a `moveTo` run on the brick carries its body along and the
// hero's weight does not.
constexpr BodyPlan kMovingBrick{.type = BodyType::Kinematic, .shape = Shape::Edges, .nodeDriven = true};

constexpr int kPlatformFirstColumn = 88;
constexpr int kPlatformLastColumn = 89;
constexpr int kTurfRow = 15;
// Used for the way down, the way up and the waits after each, so what follows starts as the
// platform arrives.
constexpr float kPlatformSeconds = 1.5f;

/// In pixels a frame.
constexpr float kChaseStep = 6;
constexpr float kSwordReach = 50;

// Plays in either order: from picture 1 to 2 the heart breaks, and from 2 to 1 it mends.
Action breakHeart(std::string from, std::string to) {
  return sequence(appear(), showPicture(std::move(from)), delay(0.5f), showPicture(std::move(to)),
                  delay(0.5f), vanish());
}

}  // namespace

void Stage1_2Layer::initStageWithPhysics() {
  addSaveSensorT(36, {36, 5});
  addSaveSensorT(68, {68, 5});
  delayRun(1, [this] { dropOpenningSlime(); });
  addFlyingKing();
  addHangingBoard();
  addTrigger(tiles(13, 0, 0.2f, 20), [this] { drawSword(); });
  addTrigger(tiles(17, 0, 0.2f, 20), [this] { throwSword(); });
  // The floor gives way half a second after the hero passes column 21, not under his first step.
  addTrigger(tiles(21, 0, 0.2f, 20), [this] { delayRun(0.5f, [this] { rightGroundFall(); }); });
  addBrickRow();
  addMovingBricks();
  addTreacherousBricks();
  badCloud_ = addBadCloud(*this, {1464, 264});
  addSwitch();
  addCouple();
  addStandardFinalShitKingT(96, 5);
}

void Stage1_2Layer::updateStage(float /*dt*/) {
  // The girl has no move of her own. She rides on the first tile at a fixed height, and stays put
  // if the map gave no platform tiles.
  if (!girlPlatform_.empty()) girl_->setY(girlPlatform_.front().tile->y() + girlHeight_);
  if (boyChasing_) chaseHero();
}

void Stage1_2Layer::beforeFail() {
  badCloud_->setPicture("Cloud_0_cute.png");
}

void Stage1_2Layer::shitKingWithPlayerBeginContact(const Contact& contact) {
  // While the boy is hunting, touching the king does nothing, so the hero cannot finish the stage
  // that way.
  if (!boyChasing_) TrapStageLayer::shitKingWithPlayerBeginContact(contact);
}

void Stage1_2Layer::dropOpenningSlime() {
  const TileLayer* pipes = getMap()->layer("StaticDec2");
  // One step behind the pipes' layer, so the slime comes out from behind them. Without such a
  // layer it falls back to 0.
  const int behindPipe = pipes ? pipes->z() - 1 : 0;
  Slime* slime = addSlime({}, behindPipe);
  slime->moveWithBody({192, 432});
  slime->setScaleX(-1);
  slime->notStandable = true;
  hero()->notStandable = true;
  makeDeadly(slime, [slime] { slime->laugh({2400, 0}); });
  // The slime sets off to the left when it meets the ground, not in the air. Once the stage has
  // ended a landing no longer moves it.
  slime->onObjectBeginContact = [this, slime](Sprite* other, const Contact&) {
    if (typeOf(other) != ObjectType::Ground || hasEnded()) return;
    slime->setScaleX(1);
    slime->setSpeedX(-3);
  };
}

// The sword and the board.

void Stage1_2Layer::addFlyingKing() {
  dragSlime_ = makeCarrierSlime();
  // He is first seen from the start, where the map is not yet scrolled, with his carrier as his widest part.
  const Rect hint = OptionLayer::getBoxIn(getMap(), getOptionLayer()->getPromptBtn());
  // The carrier's middle has to stay half its width and the gap to the left of the button. With
  // the button's left at 560 and a carrier 60 wide that is 560 - 4 - 30 = 526, which wins over
  // 600. On a wide screen 600 stands.
  const float clearOfHint = hint.left() - kHintButtonGap - dragSlime_->width() / 2;
  dragSlime_->setPosition({std::min(kFlyingKingPlace.x, clearOfHint), kFlyingKingPlace.y});
  // Lets the king and the bubble hanging on the carrier fade with it in `shitKingFadeAway`.
  dragSlime_->setNeedSyncChildOpacity(true);
  getMap()->addChild(dragSlime_, 32);
  hangingKing_ = hangKingFrom(dragSlime_, ShitKing::EmojiType::Normal);
}

void Stage1_2Layer::addHangingBoard() {
  hello_ = addBoard({8, 4}, {312, 264}, "", "");
  hello_->setContent(localized("STAGE_1_2_HELLO_1"), HAlign::Center, VAlign::Center, 20);
  // The board is placed by its bottom left corner, so its body is shifted by half the size to
  // cover it.
  giveBody(hello_, {.size = kBoardSize, .offset = kBoardSize.middle()});
  const Vec2 top = hello_->position() + Vec2{kBoardSize.width / 2, kBoardSize.height};
  helloLine_ = addPropAround("HelloLine.png", top, kPropZ - 1);
  // The line is placed by its middle, so half its height lifts it onto the board, less one pixel
  // of overlap to leave no gap.
  helloLine_->shift({0, helloLine_->height() / 2 - 1});
}

void Stage1_2Layer::drawSword() {
  if (sword_) return;
  sword_ = GameObject::create("Sword_to_left.png", hangingKing_, kFrontZ);
  sword_->setPosition({17 - sword_->width() / 2, 14});
  playEffect("Audio_shit_show.mp3");
}

void Stage1_2Layer::throwSword() {
  drawSword();  // A hero who comes back from a checkpoint finds it still sheathed.
  // The sword must leave the king before it flies, so that the move is measured in the map and the
  // carrier no longer takes it along.
  sword_->moveToParentInPlace(getMap(), kFrontZ);
  sword_->run(moveBy(0.6f, {-624, 0}));
  hangingKing_->setEmoji(ShitKing::EmojiType::Smile);
  playEffect("Audio_shit_fly.mp3");
  // By now the sword has covered 520 of its 624 pixels, so the board falls after the sword has
  // gone by.
  delayRun(0.5f, [this] { helloFall(); });
  delayRun(2, [this] { shitKingFadeAway(); });
  talkBox_ = TalkBox::createRight(localized("STAGE_1_2_SWORD_1"));
  talkBox_->setPosition({-2, -40});
  dragSlime_->addChild(talkBox_, 1);
}

void Stage1_2Layer::helloFall() {
  helloLine_->setVisible(false);
  letFall(hello_, 0.66f);
  // Only a hero under the board is struck. Standing on it is harmless.
  hello_->onPlayerBeginContact = [this](const Contact& contact) {
    if (contact.isFromBelow()) gotoFail(Cry::No, Boo::Yes);
  };
  // Armed only here, so the floor on the left cannot fall before the board does.
  addTrigger(tiles(12, 0, 1, 20), [this] { delayRun(0.5f, [this] { leftGroundFall(); }); });
  // Whoever leaps back to the start finds the leap forward spoilt.
  addTrigger(tiles(0, 5, 6, 1), [this] {
    if (hero()->getSpeed().y < 0) addHiddenBrick({144, 216}, Shape::Edges);
  });
}

void Stage1_2Layer::shitKingFadeAway() {
  // If the stage has ended the king stays where he is, with his words still showing.
  if (hasEnded()) return;
  talkBox_->setVisible(false);
  dragSlime_->setScaleX(-1);
  dragSlime_->run(together(moveBy(4, {312, 0}), fadeOut(4)));
}

void Stage1_2Layer::leftGroundFall() {
  playBrokenEffect(getMap(), {228, kFloorCrackY}, kFrontZ + 1);
  openPit(6, 12);
}

void Stage1_2Layer::rightGroundFall() {
  playBrokenEffect(getMap(), {648, kFloorCrackY}, kFrontZ + 1);
  openPit(21, 33);
}

// The bricks.

void Stage1_2Layer::addBrickRow() {
  for (const int x : {528, 576, 672, 720}) addHiddenBrick({x, 216}, Shape::Box);
  UnknownBrick* middle = addQuestionBrick({624, 216}, Shape::Box);
  middle->onPlayerBeginContact = [this, middle](const Contact& contact) {
    if (contact.isFromAbove()) broken(middle, 0.6f);
  };
  // The leftmost hidden brick is solid to the hero alone, and other things pass through it.
  letThrough(addHiddenBrick({480, 216}, Shape::Box), [this](Sprite* other) { return !isHero(other); });
}

void Stage1_2Layer::addMovingBricks() {
  GameObject* first = giveBody(add(UnknownBrick::create(), {1080, 216}), kMovingBrick);
  onFirstLanding(first, [first] { first->run(moveTo(1.3f, {1224, 240})); });
  GameObject* second = giveBody(add(UnknownBrick::create(), {1248, 216}), kMovingBrick);
  // A touch from any side starts this one, while the first brick waits for a landing. It comes
  // back to 1272, 24 pixels past where it began.
  onFirstHeroTouch(second, [second] {
    second->run(sequence(moveTo(1, {1363.2f, 240}), moveTo(1, {1272, 240})));
  });
}

void Stage1_2Layer::addTreacherousBricks() {
  UnknownBrick* breaking = addQuestionBrick({1248, 384}, Shape::Edges);
  breaking->notStandable = true;
  onFirstHeroTouch(breaking, [this, breaking] { broken(breaking); });

  UnknownBrick* falling = addQuestionBrick({1416, 216}, Shape::Edges);
  onFirstLanding(falling, [this, falling] { letFall(falling, 0.8f); });
}

// The couple.

void Stage1_2Layer::addSwitch() {
  Lever* lever = Lever::add(*this, {1872, 120});
  onHeroTouch(lever, [this, lever] {
    // The first touch lowers the platform, the second raises it, and later ones do nothing. The
    // lever is dead too once the boy is angry.
    if (++switchCount_ > 2 || boyAngry_) return;
    lever->toggle() ? slimePltDown() : slimePltUp();
  });
}

void Stage1_2Layer::addCouple() {
  boy_ = addProp("Slime_laugh.png", {2040, 120}, kFrontZ);
  boy_->setScaleX(-1);
  girl_ = addProp("Slime_laugh.png", {}, kFrontZ);
  girl_->setRightBottomPostion({2160, 120});
  giveButterfly(girl_);
  heart_ = addLoveHeart(getMap(), (boy_->x() + girl_->x()) / 2, girl_->z() + 2);

  // The soil under the turf goes down with it, like a piston, and leaves the shaft open.
  if (TileLayer* ground = getPlatformTiles()) {
    // Rows are taken from the turf downward, so the front of `girlPlatform_` is a turf tile, which
    // the girl's height is measured from.
    for (int row = kTurfRow; row < ground->rows(); ++row) {
      for (int column = kPlatformFirstColumn; column <= kPlatformLastColumn; ++column) {
        if (Sprite* tile = ground->tileAt({column, row})) girlPlatform_.push_back({tile, tile->position()});
      }
    }
  }
  if (!girlPlatform_.empty()) girlHeight_ = girl_->y() - girlPlatform_.front().home.y;
  // Half the difference in height, so that the boy's feet and not his middle line up with the
  // hero's. A hero 48 high and a boy 32 high give 8.
  heightOffset_ = (hero()->height() - boy_->height()) / 2;
}

void Stage1_2Layer::slimePltDown() {
  brokenHeart_ = giveBrokenHeart(boy_);
  brokenHeart_->run(breakHeart("HeartBroken_1.png", "HeartBroken_2.png"));
  boy_->setPicture("Slime_tear.png");
  for (const auto& [tile, home] : girlPlatform_) tile->run(easeIn(moveBy(kPlatformSeconds, {0, -192})));
  delayRun(kPlatformSeconds, [this] {
    // Still 1 only if the lever was not touched again while the platform sank. A second touch
    // makes it 2 and spares the hero.
    if (switchCount_ == 1) boyAngry();
  });
  rails_ = addPitRails(kPlatformFirstColumn, kPlatformLastColumn);
  heart_->setVisible(false);
  shutShaft();
}

/// The platform's bodies stay where they were, so a grate slides over the girl's head for the hero to walk
/// on.
void Stage1_2Layer::shutShaft() {
  grate_ = addProp("ShaftGrate.png", {}, kFrontZ);
  grate_->setAnchor({0, 1});
  grate_->setPosition({tiles(kPlatformFirstColumn) - 4, 121});
  // Anchored at its left edge and scaled from nothing, the grate slides out to the right. It is
  // shut after 1 second, before the platform is down at 1.5.
  grate_->setScaleX(0);
  grate_->run(sequence(delay(0.8f), scaleTo(0.2f, 1)));
}

void Stage1_2Layer::slimePltUp() {
  grate_->setVisible(false);
  brokenHeart_->stopAllActions();
  brokenHeart_->run(breakHeart("HeartBroken_2.png", "HeartBroken_1.png"));
  for (const auto& [tile, home] : girlPlatform_) {
    // The second touch may come while the tiles are still sinking. The old move has to stop first,
    // and the new one aims at `home` rather than a distance, so they end in place from wherever
    // they were.
    tile->stopAllActions();
    tile->run(easeOut(moveTo(kPlatformSeconds, home)));
  }
  delayRun(kPlatformSeconds, [this] { beginLove(); });
}

void Stage1_2Layer::beginLove() {
  for (GameObject* rail : rails_) rail->setVisible(false);
  boy_->setPicture("Slime_laugh.png");
  heart_->setVisible(true);
  boy_->setZ(kPropZ);
  girl_->setZ(kPropZ);
  swayInLove(boy_, girl_, 6);
}

void Stage1_2Layer::boyAngry() {
  // Set before the half second of waiting, so the lever cannot call the girl back while the boy
  // draws his sword.
  boyAngry_ = true;
  reportAchievement("FFF");
  playEffect("Audio_fishmen_ao.mp3");
  boy_->setPicture("Slime_crazy.png");
  boy_->setScaleX(1);
  delayRun(0.5f, [this] {
    giveSword(boy_);
    boyChasing_ = true;
  });
}

// One step a frame, whatever the frame's length. With the boy at 2040 and the hero at 1800, `dx`
// is 240 and the boy goes to 2034. Within 50 he stops and strikes, however high the hero is, and
// `hasEnded` keeps him from striking twice.
void Stage1_2Layer::chaseHero() {
  const float dx = boy_->x() - hero()->x();
  const float side = dx < 0 ? -1 : 1;
  if (std::abs(dx) > kSwordReach) {
    boy_->shift({-kChaseStep * side, 0});
  } else if (!hasEnded()) {
    killHero();
  }
  boy_->setScaleX(side);
  const float dy = hero()->y() - heightOffset_ - boy_->y();
  // Differences up to one step are left alone, or he would shake up and down around the hero's
  // height.
  if (std::abs(dy) > kChaseStep) boy_->shift({0, std::copysign(kChaseStep, dy)});
}

}  // namespace game
