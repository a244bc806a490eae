#include "game/stages/chapter1/Stage1_6.h"

#include <algorithm>

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Slimes.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

struct Stage1_6SceneRegister {
  static Scene* newInstance() { return Stage1_6Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage1_6Scene", newInstance};
};

using Face = ShitKing::EmojiType;

constexpr float kFloor = 96;
constexpr float kBattlements = 238;
/// Both stand behind the battlements, the hero in front.
constexpr int kKingOnCastleZ = 7;
constexpr int kHeroOnCastleZ = 8;

constexpr float kWalkInSeconds = 3.5f;
constexpr float kBarsSeconds = 1.6f;
constexpr Flapping kHovering{.dip = 5, .seconds = 0.5f, .ease = easeSineOut};

constexpr int kKingsRound = 3;
constexpr int kFloodSize = 99;
/// The stage tag of the slime whose arrival at an edge ends a round.
constexpr int kLastOfRound = 1;

/// Where the king's bubble goes, in his own space.
Vec2 besideMouthOf(const ShitKing* king) {
  return king->getCenter() + Vec2{-40, 0};
}

}  // namespace

void Stage1_6Layer::initStageWithPhysics() {
  addEdge(arena().left());
  addEdge(arena().right());
  castle_ = addProp("Castle_1.png", {});
  castle_->setRightBottomPostion({arena().right(), kFloor});
  getIsFromRestart() ? initKing() : beginStory();
}

Rect Stage1_6Layer::arena() const {
  const float margin = std::max(0.f, (getMap()->width() - visibleSize().width) / 2);
  return {margin, 0, getMap()->width() - 2 * margin, visibleSize().height};
}

Vec2 Stage1_6Layer::getPlayerInitLeftBottomPostion() const {
  return {acrossArena(getIsFromRestart() ? 0.25f : 0), 94};
}

/// A wall for the hero, and the end of the run for the slimes.
void Stage1_6Layer::addEdge(float x) {
  const float height = arena().height;
  makePlatformObject({x, height / 2}, {2, 2 * height});
  addTripwire({x, 0, 4, height}, [this](Sprite* other) { slimeWithEdgeLogic(other); });
}

// The talk of the first attempt.

void Stage1_6Layer::beginStory() {
  showSkipBtn();
  bars_ = CinemaBars::add(this, 80);
  setControlsAvailable(false);
  walkHeroIn();
  walkKingIn();
}

void Stage1_6Layer::showSkipBtn() {
  skipBtn_ = addSkipButton(this, [this] { skipStory(); });
}

void Stage1_6Layer::skipStory() {
  skipBtn_->setVisible(false);
  setIsFromRestart(true);
  bars_->setVisible(false);
  hero()->stopAllActions();
  hero()->idle(true);
  if (dialog_) dialog_->hide();
  freeHero();
  initKing();
}

void Stage1_6Layer::walkHeroIn() {
  hero()->idle(true);
  hero()->isFrozen = true;
  hero()->nodeFollowsBody = false;
  hero()->run(loopAnimation(numbered("Player_wave_%d_walk_cute.png", 1, 2), 0.2f));
  hero()->run(sequence(moveTo(kWalkInSeconds, {acrossArena(0.25f), hero()->y()}),
                       call([this] { hero()->idle(true); })));
}

void Stage1_6Layer::walkKingIn() {
  king_ = add(ShitKing::create(), {hero()->x() + 80, hero()->getMinY()}, kFrontZ);
  king_->runWalkAction();
  king_->setScaleX(-1);
  king_->run(sequence(moveTo(kWalkInSeconds, {acrossArena(0.75f), king_->y()}), call([this] {
                        king_->setScaleX(1);
                        king_->stopWalkAction();
                        king_->setEmoji(Face::Cute);
                        beginDialog();
                      })));
}

void Stage1_6Layer::beginDialog() {
  playEffect("Audio_talkbox_tick.mp3");
  dialog_.emplace(this, CinemaDialog::Layout{}, [this] { script_.next(); });
  slimeTalkBox_ = dialog_->addBubble(TalkBox::createRight(CinemaDialog::kDots));
  getMap()->addChild(slimeTalkBox_, kFrontZ);
  addMonsterTalkBox();
  dialog_->addBubble(monsterTalkBox_);

  script_.addWork([this] { dispatchDialogInfo(1, monsterTalkBox_, [this] { moveKing1(); }); });
  script_.addWork([this] {
    dispatchDialogInfo(2, monsterTalkBox_, [this] {
      showFirstSlime();
      king_->setEmoji(Face::Normal);
    });
  });
  script_.addWork([this] {
    dispatchDialogInfo(3, slimeTalkBox_, [this] { firstSlime_->setPicture("Slime_laugh.png"); });
  });
  script_.addWork([this] { beginSlimeAttacks(); });
  script_.begin();
}

void Stage1_6Layer::dispatchDialogInfo(int line, TalkBox* speaker, const std::function<void()>& gesture) {
  gesture();
  if (firstSlime_) slimeTalkBox_->setPosition(firstSlime_->position() + Vec2{-40, 6});
  monsterTalkBox_->setPosition(besideMouthOf(king_));
  dialog_->dispatchDialogInfo(
      localized("STAGE_1_6_DIALOG_%d", line), speaker,
      speaker == slimeTalkBox_ ? CinemaDialog::Slide::Right : CinemaDialog::Slide::Left);
}

void Stage1_6Layer::addMonsterTalkBox() {
  monsterTalkBox_ = TalkBox::createRight(CinemaDialog::kDots);
  monsterTalkBox_->setPosition(besideMouthOf(king_));
  king_->addChild(monsterTalkBox_, 1);
}

/// A slime appears, and lifts the king over his castle.
void Stage1_6Layer::moveKing1() {
  addDragSlime();
  fadeInFromNothing(dragSlime_, 1);
  dragSlime_->run(loopAnimation({"Slime_fly_up_hand.png", "Slime_fly_down_hand.png"}, 0.5f));
  const Action hover = call([this] {
    dragSlime_->stopAllActions();
    king_->run(flapping(dragSlime_, kHovering));
  });
  king_->run(sequence(delay(1), moveTo(2, {king_->x(), 300}), hover, moveTo(1, {castle_->x(), 300})));
}

void Stage1_6Layer::freeHero() {
  setControlsAvailable(true);
  hero()->nodeFollowsBody = true;
  hero()->isFrozen = false;
}

// The fight.

/// The start of a fight without the talk.
void Stage1_6Layer::initKing() {
  if (king_) king_->removeFromParent();
  king_ = add(ShitKing::create(), {}, kFrontZ);
  king_->setPosition({castle_->x() - 3, 340});
  king_->setEmoji(Face::Normal);
  addDragSlime();
  king_->run(flapping(dragSlime_, kHovering));
  showFirstSlime();
  addCalcTimeJob(2, [this] { beginSlimeAttacks(); });
}

void Stage1_6Layer::addDragSlime() {
  dragSlime_ = GameObject::create("Slime_fly_up_hand.png", king_, 1);
  dragSlime_->setPosition(king_->getCenter() + Vec2{0, 40});
}

void Stage1_6Layer::showFirstSlime() {
  if (firstSlime_) return;
  playEffect("Audio_shit_show.mp3");
  firstSlime_ = addSlimeInDoor(2);
  firstSlime_->setStageTag(kLastOfRound);
  openDoor();
  ++round_;
}

void Stage1_6Layer::beginSlimeAttacks() {
  if (skipBtn_) skipBtn_->setVisible(false);
  closeDoor();
  if (getIsFromRestart()) return adjustAndRunSlime(firstSlime_);
  dialog_->hide();
  bars_->slideApart(kBarsSeconds, 78);
  king_->run(moveBy(1, {0, 40}));
  delayRun(kBarsSeconds, [this] {
    freeHero();
    adjustAndRunSlime(firstSlime_);
  });
}

void Stage1_6Layer::beginSlimeRound() {
  if (hasEnded() || kingReached_) return;
  openDoor();
  if (round_ == kKingsRound) makeKingAvailable();
  round_ <= kKingsRound ? sendSlimes(round_) : sendFlood();
  ++round_;
}

void Stage1_6Layer::sendSlimes(int count) {
  for (int i = 0; i < count; ++i) {
    addCalcTimeJob(static_cast<float>(i), [this, isLast = i == count - 1] {
      Slime* slime = showSingleSlime();
      if (!slime || !isLast) return;
      slime->setStageTag(kLastOfRound);
      closeDoor();
    });
  }
}

void Stage1_6Layer::sendFlood() {
  playEffect("Audio_yell_2.mp3");
  for (int i = 0; i < kFloodSize; ++i)
    addCalcTimeJob(static_cast<float>(i) * 0.4f, [this] { showSingleSlime(); });
  addMonsterTalkBox();
  monsterTalkBox_->setContent(localized("STAGE_1_6_DIALOG_4_%d", MiscUtil::getRandom(1, 3)));
  monsterTalkBox_->show(0.25f, true, true);
}

Slime* Stage1_6Layer::addSlimeInDoor(float fadeSeconds) {
  Slime* slime = addSlime({0, kFloor}, kPropZ + 1);
  slime->moveWithBody({castle_->x(), slime->y()});
  slime->setBodyType(BodyType::Kinematic);
  slime->setSensor(true);
  fadeInFromNothing(slime, fadeSeconds);
  makeDeadly(slime);
  return slime;
}

Slime* Stage1_6Layer::showSingleSlime() {
  if (hasEnded()) return nullptr;
  Slime* slime = addSlimeInDoor(0.5f);
  adjustAndRunSlime(slime);
  return slime;
}

void Stage1_6Layer::adjustAndRunSlime(Slime* slime) {
  const bool heroIsBehind = hero()->x() > slime->x();
  if (heroIsBehind) slime->setScaleX(-1);
  slime->setSpeed({heroIsBehind ? 10 : -10, 0});
}

void Stage1_6Layer::slimeWithEdgeLogic(Sprite* other) {
  if (typeOf(other) != ObjectType::Slime) return;
  if (stageTagOf(other) == kLastOfRound) delayRun(1, [this] { beginSlimeRound(); });
  remove(asGameObject(other));
}

void Stage1_6Layer::openDoor() {
  castle_->run(animation({"Castle_2.png", "Castle_3.png"}, 0.1f));
}

void Stage1_6Layer::closeDoor() {
  delayRun(0.8f, [this] { castle_->run(animation({"Castle_2.png", "Castle_1.png"}, 0.1f)); });
}

void Stage1_6Layer::makeKingAvailable() {
  king_->stopAllActions();
  king_->setZ(kKingOnCastleZ);
  king_->run(sequence(moveTo(1, {king_->x(), kBattlements + king_->height() / 2}), call([this] {
                        makeKingTheGoal();
                        addLedge();
                      })));
}

void Stage1_6Layer::makeKingTheGoal() {
  dragSlime_->setVisible(false);
  letHeroThrough(giveBody(king_, {.size = {40, king_->height()}}));
  setShitKing(king_);
  king_->onPlayerBeginContact = [this](const Contact& contact) {
    kingReached_ = true;
    if (monsterTalkBox_) monsterTalkBox_->setVisible(false);
    shitKingWithPlayerBeginContact(contact);
  };
}

void Stage1_6Layer::addLedge() {
  SensorObject* ledge = addWall({castle_->x() - 50, kBattlements - 3, 100, 6});
  makeOneWay(ledge);
  ledge->onPlayerBeginContact = [this](const Contact& contact) {
    kingReached_ = true;
    if (contact.isFromAbove()) hero()->setZ(kHeroOnCastleZ);
  };
}

}  // namespace game
