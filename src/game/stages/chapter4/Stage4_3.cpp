/*
 * Runs a timed catching game on one screen and a laboratory on the next, whose reagents can spoil
 * what falls or turn the hero into a giant. Two schedules drive the game: one sends the cloud
 * slime to its next place and drops the goods there, the other counts down and at zero compares
 * score_ with the target. calculateViewPoint picks the screen to show and, through setGameRunning,
 * starts or pauses both schedules as the hero crosses. What he drinks acts back on the game
 * through spoiltKind_, which replaces the kind of the drops still to come.
 */
#include "game/stages/chapter4/Stage4_3.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "game/overlays/OptionLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Goods.h"
#include "game/stages/common/Scenery.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

struct Stage4_3SceneRegister {
  static Scene* newInstance() { return Stage4_3Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage4_3Scene", newInstance};
};

constexpr float kGroundY = 120;
constexpr int kTarget = 250;
constexpr float kDropInterval = 1.5f;

// The kind of goods is what they are worth, or else one of these.
constexpr int kBomb = 31;
// One int carries either a worth or one of these two, so they must differ from the worths in use:
// 1, 10, 20 and 30.
constexpr int kDropping = 32;

/// In front of the map and everything on it.
constexpr int kCountZ = 130;
/// Each word of the count comes in this big, and shrinks.
constexpr float kShoutScale = 1.5f;

float screenWidth() {
  return visibleSize().width;
}

/// Somewhere between two fractions of the screen's width.
int randomX(float from, float to) {
  return MiscUtil::getRandom(static_cast<int>(from * screenWidth()), static_cast<int>(to * screenWidth()));
}

/// A long run away from `x`.
int randomXFarFrom(float x) {
  // The result is about a quarter of the screen away or more. On a screen 1000 wide, 200 leads to
  // somewhere from 500 to 1000, and 600 to somewhere from 0 to 250.
  const float across = x / screenWidth();
  if (across < 0.25f) return randomX(0.5f, 1);
  if (across < 0.5f) return randomX(0.75f, 1);
  return across < 0.75f ? randomX(0, 0.25f) : randomX(0, 0.5f);
}

Node* makeContent(int kind) {
  if (kind == kBomb) return GameObject::create("PromptLayer_bomb_1.png");
  if (kind == kDropping) return GameObject::create("Shit2.png");
  return MyLabelTTF::create(std::to_string(kind), "", 20);
}

}  // namespace

Vec2 Stage4_3Layer::getPlayerInitLeftBottomPostion() const {
  return {screenWidth() / 2, kGroundY};
}

void Stage4_3Layer::initStageWithPhysics() {
  // Comes before initTimeBtn, which shows the secondsLeft_ worked out here.
  initPointVec();
  initTimeBtn();
  helloBoard_ = addBoard({7, 4}, {72, 264}, localized("STAGE_4_3_HELLO_1"), "");
  cloudSlime_ = addCloudSlime(*this);
  cloudSlime_->setX(screenWidth() / 2);
  addLaboratory();
  plantScenery();
}

// The field's scenery.

void Stage4_3Layer::plantScenery() {
  constexpr ScenicProp kClouds[] = {{"Cloud_0.png", {13, 14}}, {"Cloud_2.png", {24, 16}},
                                    {"Cloud_1.png", {35, 16}}, {"Cloud_0.png", {49, 16}},
                                    {"Cloud_2.png", {62, 16}}, {"Cloud_3.png", {74, 15}}};
  constexpr ScenicProp kLawn[] = {{"Field_fence.png", {1, 5}},    {"Field_flowers.png", {9, 5}},
                                  {"Field_bush.png", {21, 5}},    {"Field_grass.png", {30, 5}},
                                  {"Field_flowers.png", {39, 5}}, {"Field_rocks.png", {49, 5}},
                                  {"Field_bush.png", {56, 5}},    {"Field_grass.png", {63, 5}},
                                  {"Field_fence.png", {71, 5}},   {"Field_tree.png", {82, 5}}};
  game::plantScenery(*this, kClouds, kLawn, {{0, screenWidth()}, {screenWidth(), 2 * screenWidth()}});
}

// The catching game.

void Stage4_3Layer::initPointVec() {
  // The 23 goods are worth 170 + 100 + 30 = 300, so the hero may miss 50 and still reach the
  // target. The time is 23 * 1.5 + 2 = 36.5, cut to 36.
  goodsValues_.assign(17, 10);
  goodsValues_.insert(goodsValues_.end(), 5, 20);
  goodsValues_.push_back(30);
  MiscUtil::shuffle(goodsValues_);
  secondsLeft_ = static_cast<int>(static_cast<float>(goodsValues_.size()) * kDropInterval + 2);
}

void Stage4_3Layer::initTimeBtn() {
  const MyButton* hintBtn = getOptionLayer()->getPromptBtn();
  timeBtn_ = IconButton::create("Thumb_clock.png", std::to_string(secondsLeft_), IconButton::kCounter);
  timeBtn_->setTouchEnabled(false);
  timeBtn_->setPosition({hintBtn->getMinX() - 3 - timeBtn_->width() / 2, hintBtn->y()});
  getOptionLayer()->addChild(timeBtn_, 1);
}

void Stage4_3Layer::initAfterTransition() {
  // The count belongs to the first screen. It stands still on it, and is not shown while the view slides to
  // the laboratory, so that it never passes under the pad.
  countHolder_ = Node::create();
  addChild(countHolder_, kCountZ);
  auto* starter = MyLabelTTF::create("Ready...", "Bold", 60);
  // Low, but with the foot of a shout on the screen even at its largest.
  starter->setPosition({screenWidth() / 2 + 20, std::max(48.0f, kShoutScale * starter->height() / 2)});
  countHolder_->addChild(starter);
  const auto shout = [starter](std::string_view word, std::string_view chime) {
    playEffect(chime);
    starter->setText(word);
    starter->setScale(kShoutScale);
  };
  const Action settle = scaleTo(0.4f, 1);
  shout("Ready...", "Audio_tint_1.mp3");
  starter->run(sequence(settle, delay(0.8f), call([shout] { shout("Steady!", "Audio_tint_1.mp3"); }), settle,
                        delay(0.8f), call([shout] { shout("Go!", "Audio_tint_2.mp3"); }), settle, delay(0.6f),
                        vanish(), call([this] {
                          showScore();
                          // A hero who is in the laboratory when the count ends gets no game yet;
                          // setGameRunning starts it on his return.
                          if (!isHeroInLaboratory()) beginGame();
                        })));
}

void Stage4_3Layer::beginGame() {
  schedule<&Stage4_3Layer::generateGoodsUpdate>(kDropInterval);
  schedule<&Stage4_3Layer::updateTimeLbl>(1);
}

void Stage4_3Layer::pauseGame() {
  // secondsLeft_ and dropsMade_ keep their values, so the clock stands still in the laboratory and
  // the game goes on from where it was.
  unschedule<&Stage4_3Layer::generateGoodsUpdate>();
  unschedule<&Stage4_3Layer::updateTimeLbl>();
}

void Stage4_3Layer::updateTimeLbl() {
  if (needStopUpdate()) return;
  // Shown before it is reduced: 36 at the first tick and 0 at the 37th, which settles the attempt.
  // Reaching the target early does not win; the clock has to run out.
  timeBtn_->getLabel()->setText(std::to_string(secondsLeft_));
  if (secondsLeft_ > 0) {
    --secondsLeft_;
    return;
  }
  score_ < kTarget ? gotoFail(Cry::Yes, Boo::Yes) : gotoWin(1);
  unschedule<&Stage4_3Layer::updateTimeLbl>();
}

void Stage4_3Layer::generateGoodsUpdate() {
  if (needStopUpdate()) return;
  const int x = std::clamp(nextSlimeX(), 25, static_cast<int>(screenWidth() - 25));
  cloudSlime_->setScaleX(x < static_cast<int>(cloudSlime_->x()) ? -1 : 1);
  // Must come before goodsValues_ is indexed. It also ends the schedule again if beginGame
  // restarts it after the last drop.
  if (dropsMade_ == goodsValues_.size()) return unschedule<&Stage4_3Layer::generateGoodsUpdate>();
  // The kind is settled before the slime sets off, so a reagent drunk during its move changes the
  // next drop, not this one.
  const int kind = spoiltKind_.value_or(goodsValues_[dropsMade_]);
  ++dropsMade_;
  cloudSlime_->run(
      sequence(moveTo(0.3f, {x, cloudSlime_->y()}), call([this, kind] { generateGoods(kind); })));
}

/// It plays fair for six drops. A narrow screen would be too easy, so there it tries harder still.
int Stage4_3Layer::nextSlimeX() const {
  const float x = std::trunc(cloudSlime_->x());
  if (dropsMade_ == 0) return static_cast<int>(x);
  if (dropsMade_ <= 5) return randomX(0.25f, 0.75f);
  if (screenWidth() >= 800 || score_ <= kTarget / 2) return randomXFarFrom(x);
  // On a screen 700 wide, with more than 125 points, a slime at 200 goes on to somewhere from 560
  // to 700.
  return x < screenWidth() / 2 ? randomX(0.8f, 1) : randomX(0, 0.2f);
}

void Stage4_3Layer::generateGoods(int kind) {
  Goods* goods = Goods::drop(*this, cloudSlime_, kind, makeContent(kind));
  goods->onObjectBeginContact = [this, goods](Sprite* other, const Contact&) {
    if (typeOf(other) == ObjectType::Ground) goodsLanded(goods);
  };
  onFirstHeroTouch(goods, [this, goods] { goodsCaught(goods); });
}

void Stage4_3Layer::goodsLanded(Goods* goods) {
  constexpr float kFadeSeconds = 0.8f;
  // Goods may meet the ground more than once, but the fade and the removal are started once.
  if (std::exchange(goods->isTriggered, true)) return;
  goods->run(fadeOut(kFadeSeconds));
  remove(goods, kFadeSeconds);
}

void Stage4_3Layer::goodsCaught(Goods* goods) {
  // The tag is the kind that generateGoods was given. A dropping takes no points away; it only
  // fails to bring any.
  if (goods->stageTag() == kBomb) {
    playEffect("Audio_bomb.mp3");
    explode(getMap(), goods->position(), 21);
    gotoFail(Cry::Yes, Boo::Yes);
  } else if (goods->stageTag() == kDropping) {
    playEffect("Audio_slime_hurt.mp3");
  } else {
    addPoint(goods->stageTag());
    playEffect("Audio_gold.mp3");
  }
  remove(goods);
}

void Stage4_3Layer::addPoint(int points) {
  score_ += points;
  showScore();
}

void Stage4_3Layer::showScore() {
  helloBoard_->setContent(fillIn(localized("STAGE_4_3_HELLO_2"), kTarget, score_));
}

// The two screens.

bool Stage4_3Layer::isHeroInLaboratory() const {
  return hero()->x() > screenWidth();
}

// Working out the view also switches the game, so a call has effects beyond its result. On a
// screen 1000 wide, a hero at 1001 moves the view to 1000 to 2000 and pauses both schedules.
Vec2 Stage4_3Layer::calculateViewPoint(Vec2 point) {
  const bool isAway = isHeroInLaboratory();
  setGameRunning(!isAway);
  if (countHolder_) countHolder_->setVisible(!isAway);
  // isAway is tested first, so that time spent on the first screen does not use up intoPlayed_.
  if (isAway && !std::exchange(intoPlayed_, true)) playEffect("Audio_into.mp3");
  const float left = isAway ? screenWidth() : 0;
  return viewPointBetween(left, left + screenWidth(), point);
}

void Stage4_3Layer::setGameRunning(bool running) {
  // Calls that change nothing must stop here, or each new view point would start the schedules
  // over.
  if (std::exchange(gameRunning_, running) == running) return;
  running ? beginGame() : pauseGame();
}

// The laboratory.

void Stage4_3Layer::addLaboratory() {
  obstacle_ = giveBody(addProp("UnknownBrickOver.png", {screenWidth(), kGroundY}));
  addWall({2 * screenWidth(), kGroundY, tiles(1), tiles(20)});
  // Starts 6.5 tiles short of the middle of the second screen, so that the second of the three
  // bricks has its corner there.
  float x = 1.5f * screenWidth() - tiles(6.5f);
  for (const Reagent::Kind kind : {Reagent::Kind::Red, Reagent::Kind::Green, Reagent::Kind::Blue}) {
    UnknownBrick* brick = addQuestionBrick({x, 240}, Shape::Box, kPropZ + 1);
    brick->onUsedUp = [this, brick, kind] { releaseReagent(brick, kind); };
    questionBricks_.emplace_back(brick);
    x += tiles(6.5f);
  }
}

void Stage4_3Layer::releaseReagent(const GameObject* brick, Reagent::Kind kind) {
  auto* reagent = Reagent::create(*this, kind);
  reagents_.emplace_back(reagent);
  onHeroTouch(reagent, [this, reagent] { drink(reagent); });
  riseFromBrick(reagent, brick, 0.5f, [reagent] {
    reagent->comeLoose({screenWidth(), kGroundY, screenWidth(), visibleSize().height - kGroundY});
  });
}

void Stage4_3Layer::drink(Reagent* reagent) {
  // A hidden reagent has been drunk or cleared away already, and a further touch must not count.
  if (!reagent->isVisible()) return;
  reagent->setVisible(false);
  playEffect("Audio_ao.mp3");
  reagentGot(reagent->kind());
  remove(reagent);
}

void Stage4_3Layer::reagentGot(Reagent::Kind kind) {
  using enum Reagent::Kind;
  // Leaves before closeLaboratory, as becomeGiant breaks the bricks itself. After any other kind
  // the laboratory is cleared, so that no second reagent can follow.
  if (kind == Rainbow) return becomeGiant();
  if (kind == Red) {
    spoiltKind_ = kBomb;
  } else if (kind == Green) {
    spoiltKind_ = kDropping;
  } else if (kind == Blue) {
    spoiltKind_ = 1;
  } else {
    playEffect("Audio_hero_dual_death.mp3");
    gotoFail(Cry::Yes, Boo::Yes);
  }
  closeLaboratory();
}

void Stage4_3Layer::closeLaboratory() {
  for (UnknownBrick* brick : questionBricks_) {
    if (!brick->isUsedUp) remove(brick);
  }
  for (Reagent* reagent : reagents_) {
    // One that is still rising has no body, and `remove` alone would leave it.
    reagent->stopAllActions();
    reagent->setVisible(false);
    remove(reagent);
  }
}

void Stage4_3Layer::becomeGiant() {
  for (UnknownBrick* brick : questionBricks_) broken(brick);
  broken(obstacle_);
  hero()->setScale(5.5f);
  // Done before the new body is made, so that the giant does not start sunk in the ground. 264 /
  // 5.5 is 48, and his centre has to rise by half the growth: (264 - 48) / 2 = 108.
  hero()->shift({0, 108});
  hero()->createPlayerBox2dObjectWithPolyShape(getWorld(), {110, 264});
  // Keeps the pixels sharp at 5.5 times their size instead of blurring them.
  hero()->texture()->setSmooth(false);
  hero()->walkSpeed = 20;
  keepScoreInSight();
}

/// The giant stands taller than the board, and would stand in front of the score for much of the chase.
void Stage4_3Layer::keepScoreInSight() {
  helloBoard_->setZ(hero()->z() + 1);
}

}  // namespace game
