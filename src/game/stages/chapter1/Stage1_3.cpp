/*
 * Runs a foot race that cannot be won by running forward. The stage is built first, and after the
 * transition the king's timed signals lead to `runCompetitors`, which starts the rivals. From then
 * on `moveClicked` moves the hero a stride a tap, and `update` looks each frame for a winner.
 * While the hero faces right the chosen rival is kept ahead of him. A swipe to the left turns him
 * round, and he can then leave by the left side, come in from the right and reach the line from
 * behind.
 */
#include "game/stages/chapter1/Stage1_3.h"

#include <array>

#include "game/objects/Slime.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Slimes.h"
#include "game/util/CooUtil.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/Finger.h"

namespace game {
namespace {

struct Stage1_3SceneRegister {
  static Scene* newInstance() { return Stage1_3Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage1_3Scene", newInstance};
};

constexpr float kTrackBottom = 93;
/// From the screen's sides to the start and finish lines.
constexpr float kLineMargin = 100;
constexpr float kSeatWidth = 52;

constexpr float kStride = 10;
constexpr float kSwipeLength = 20;
constexpr float kWinnersLead = 20;
// The shortest of the three times, and also the mark by which `runCompetitors` knows the winner,
// so no other time may equal it.
constexpr int kWinningTime = 8;

float screenWidth() {
  return visibleSize().width;
}

/// Where the runner's middle is when its front is `margin` from the screen's right side.
float finishOf(const Node* runner, float margin) {
  // On a screen 800 wide, a runner 40 wide with a margin of 54 finishes at 800 - 54 - 20 = 726.
  return screenWidth() - margin - runner->width() / 2;
}

void celebrate(Node* winner) {
  winner->run(sequence(delay(0.5f), victoryHops()));
}

}  // namespace

void Stage1_3Layer::initStageWithoutPhysics() {
  addStadium();
  addRunners();
  addMoveButton();
  addKing();
  applyTouchLogic();
}

// Places a picture by the middle of its bottom edge, so art of any height stands on the given
// line.
GameObject* Stage1_3Layer::addStanding(std::string_view picture, Vec2 foot, int z) {
  auto* prop = GameObject::create(picture, this, z);
  prop->setPosition(foot + Vec2{0, prop->height() / 2});
  return prop;
}

void Stage1_3Layer::addStadium() {
  const float middle = screenWidth() / 2;
  const float finish = screenWidth() - kLineMargin;
  addStanding("Stadium.png", {middle, 0}, 0);
  const GameObject* track = addStanding("Track.png", {middle, kTrackBottom}, 10);
  const GameObject* stand = addStanding("Audience.png", {middle, track->getMaxY() + 48}, 10);
  // The stand rests on the track's top and the crowd on the stand's bottom, so the three are built
  // in this order.
  addAudience(stand->getMinY());

  auto* torch = GameObject::create("Torch_1.png", this, 7);
  torch->setRightBottomPostion({screenWidth() - 30, stand->getMaxY() - 9});
  torch->run(loopAnimation(numbered("Torch_%d.png", 1, 3), 0.4f));
  for (const float x : {kLineMargin, finish})
    GameObject::create("Oblique.png", this, 11)->setPosition({x, track->y()});
  addStanding("FinalFlag.png", {finish, kTrackBottom}, 30);
}

void Stage1_3Layer::addAudience(float bottom) {
  // This slime has no parent and is made only to be measured.
  const float halfSlime = GameObject::create("Slime_idle.png")->width() / 2;
  for (int row = 0; row < 5; ++row) {
    // Odd rows start half a seat, 26 pixels, in. A row goes on until a slime's left edge would be
    // off the screen, so it reaches the side at any width. Higher rows have a lower z and sit
    // behind.
    for (float x = row % 2 == 0 ? 0 : kSeatWidth / 2; x - halfSlime <= screenWidth(); x += kSeatWidth) {
      audience_.emplace_back(GameObject::create("Slime_idle.png", this, 15 - row));
      audience_.back()->setPosition({x, bottom + static_cast<float>(31 + 21 * row)});
    }
  }
}

void Stage1_3Layer::addRunners() {
  addRival("Cnm_2.png", {146, kTrackBottom + 61}, 54, 17);
  addRival("Slime_pray.png", {109, kTrackBottom + 36}, 87, 18)->setScaleX(-1);
  addRival("Mushroom.png", {88, kTrackBottom + 22}, 100, 19);
  player_ = Player::create();
  player_->setRightBottomPostion({80, kTrackBottom + 3});
  addChild(player_, 20);
  // The hero's own line, against which `keepWinnerAhead` measures how far he still has to go.
  heroFinishX_ = finishOf(player_, 109);
}

GameObject* Stage1_3Layer::addRival(std::string_view picture, Vec2 start, float finishMargin, int z) {
  auto* runner = GameObject::create(picture, this, z);
  runner->setRightBottomPostion(start);
  rivals_.push_back({runner, finishOf(runner, finishMargin)});
  return runner;
}

void Stage1_3Layer::addMoveButton() {
  moveBtn_ = addActionButton(this, "Thumb_dpad_move.png", 1);
  moveBtn_->setClickedFunc([this] { moveClicked(); });
}

void Stage1_3Layer::addKing() {
  flySlime_ = makeCarrierSlime({.dip = 10, .seconds = 0.55f});
  flySlime_->setPosition({screenWidth() - 180, 430});
  addChild(flySlime_, 30);
  shitKing_ = hangKingFrom(flySlime_, ShitKing::EmojiType::Smile);
}

void Stage1_3Layer::applyTouchLogic() {
  const auto onHero = [this](const Touch& touch) {
    return !turned_ && CooUtil::isNodeContainsTouch(player_, touch);
  };
  const auto swipe = [this](const Touch& touch) {
    // A swipe counts once it is more than 20 pixels to the left of its start: from 300, a touch at
    // 279 turns him and one at 280 does not. The turn is for good, and may come before the race
    // starts.
    if (turned_ || touch.location.x - touch.start.x >= -kSwipeLength) return;
    turned_ = true;
    player_->setScaleX(-1);
    player_->isFacingRight = false;
    playEffect("Audio_spring.mp3");
  };
  player_->listenForTouches({.began = onHero, .moved = swipe});
}

// The announcement.

void Stage1_3Layer::initAfterTransition() {
  if (getTryCount() == 1) pointAtMoveButton();
  talkBoxKing_ = TalkBox::createRight(localized("STAGE_1_3_KING_1"), 130);
  talkBoxKing_->setPosition(flySlime_->getOrigin() - Vec2{10, 20});
  addChild(talkBoxKing_, 33);
  talkBoxKing_->show(0.1f, false, true);
  playEffect("Audio_tint_1.mp3");

  addCalcTimeJob(1, [this] { signal(2, "ShitKing_wave_1.png", "Audio_tint_1.mp3"); });
  addCalcTimeJob(2, [this] {
    signal(3, "ShitKing_wave_2.png", "Audio_tint_2.mp3");
    runCompetitors();
  });
  addCalcTimeJob(3, [this] {
    // A race already decided is left alone, or this would hide the king's closing words.
    if (hasEnded()) return;
    talkBoxKing_->setVisible(false);
    shitKing_->setPicture("ShitKing.png");
    shitKing_->getEmoji()->setVisible(true);
  });
}

void Stage1_3Layer::pointAtMoveButton() {
  GameObject* finger = addFinger(this, 100, {moveBtn_->x(), moveBtn_->getMaxY() - 10});
  finger->setScale(-1);
  finger->run(sequence(repeat(sequence(moveBy(0.2f, {0, -30}), moveBy(0.2f, {0, 30})), 3), vanish()));
}

void Stage1_3Layer::signal(int line, std::string_view pose, std::string_view chime) {
  playEffect(chime);
  talkBoxKing_->setContent(localized("STAGE_1_3_KING_%d", line));
  talkBoxKing_->show(0.1f, false, false);
  shitKing_->setPicture(pose);
  // The face is hidden while he waves, and the third job brings it back with his usual picture.
  shitKing_->getEmoji()->setVisible(false);
}

// The race.

void Stage1_3Layer::runCompetitors() {
  raceStarted_ = true;
  showCrowd("Slime_laugh.png");
  std::array times{kWinningTime, 12, 17};
  MiscUtil::shuffle(times);
  // There must be a time for each rival. Each covers his own distance in the time he drew, so the
  // one with 8 arrives first wherever he started.
  for (std::size_t i = 0; i < rivals_.size(); ++i) {
    const auto& [runner, finishX] = rivals_[i];
    runner->run(moveBy(static_cast<float>(times[i]), {finishX - runner->x(), 0}));
    if (times[i] == kWinningTime) winner_ = i;
  }
}

void Stage1_3Layer::moveClicked() {
  if (!isRacing()) return;
  const bool odd = ++tapCount_ % 2 == 1;
  player_->setPicture(odd ? "Player_walk_2.png" : "Player_walk_1.png");
  playEffect(odd ? "Audio_cute_walk_1.mp3" : "Audio_cute_walk_2.mp3");
  player_->shift({turned_ ? -kStride : kStride, 0});
  // Once the hero is wholly off the left side he is set just outside the right one, and the next
  // tap brings him into view.
  if (player_->getMaxX() < 0) player_->setX(screenWidth() + player_->width() / 2);
}

void Stage1_3Layer::update(float dt) {
  BaseStageLayer::update(dt);
  if (!isRacing()) return;
  // Runs before the finish is checked, so a rival pushed over the line wins in the same frame. A
  // hero who has turned no longer pushes him.
  if (!turned_) keepWinnerAhead();
  for (const auto& [runner, finishX] : rivals_) {
    // The return matters: once a rival has won, the hero must not win in the same frame.
    if (runner->x() > finishX - 1.5f) return rivalWins(runner);
  }
  const float fromRight = screenWidth() - player_->x();
  // The window is wider than a stride of 10, so he cannot step over it. A hero 40 wide enters at
  // -20 and stands at 130 after 15 taps.
  if (turned_ && fromRight > 120 && fromRight < 132) heroWins();
}

void Stage1_3Layer::keepWinnerAhead() {
  const auto& [runner, finishX] = rivals_[winner_];
  // How much farther the rival has to go than the hero, plus the lead. With 126 left for the rival
  // and 111 for the hero it is 35, and after the shift the rival has 91 left, 20 less than the
  // hero.
  const float shortfall = (finishX - runner->x()) - (heroFinishX_ - player_->x()) + kWinnersLead;
  if (shortfall > 0) runner->shift({shortfall, 0});
}

void Stage1_3Layer::rivalWins(GameObject* runner) {
  // Has to come before `celebrate`, since it stops the runners' actions and would end the hops as
  // well.
  stopRace("Slime_pray_laugh.png");
  celebrate(runner);
  player_->dead(Cry::No);
  gotoFail(2.5f);
}

void Stage1_3Layer::heroWins() {
  stopRace("Slime_dead.png");
  player_->setPicture("Player_idle.png");
  celebrate(player_);
  gotoWin(4);
  talkBoxKing_->needManualBalanceY = true;
  talkBoxKing_->manualBalanceMaxY = 250;
  talkBoxKing_->setContent(localized("STAGE_1_3_KING_4"));
  talkBoxKing_->show(0.1f, true, true);
  // The third job has normally hidden the bubble by now, so it is shown again for the last line.
  talkBoxKing_->setVisible(true);
  shitKing_->setEmoji(ShitKing::EmojiType::Cute);
}

void Stage1_3Layer::stopRace(std::string_view crowdFace) {
  // Ends both the strides and the judging in `update`, so a result is given only once.
  raceStarted_ = false;
  for (const Rival& rival : rivals_) rival.runner->stopAllActions();
  showCrowd(crowdFace);
}

void Stage1_3Layer::pauseRivals(bool paused) {
  for (const Rival& rival : rivals_) rival.runner->setActionsPaused(paused);
}

void Stage1_3Layer::showCrowd(std::string_view face) {
  for (GameObject* slime : audience_) slime->setPicture(face);
}

void Stage1_3Layer::beforeFail() {
  // Reported at the failure of the third try alone, not at later ones.
  if (getTryCount() == 3) reportAchievement("Speed");
}

}  // namespace game
