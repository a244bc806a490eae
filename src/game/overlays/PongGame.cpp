/*
 * Runs a paddle game in rounds: beginGameMode() sets the boards and the clock, throwBall() fades a
 * ball in, and throwBallInner() sets it going. From then on update() moves the ball each frame and
 * hands it to computerReturns() or ballReachesPlayer(), which turn it back, replace it or end the
 * round. inPlay_ is false during the fade, which holds both the ball and the clock still.
 */
#include "game/overlays/PongGame.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/objects/GameObject.h"
#include "game/overlays/PromptLayer.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/Effects.h"
#include "game/widgets/Finger.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {
namespace {

constexpr float kCourtWidth = 392;
constexpr float kCourtBottom = 54;
constexpr float kCourtTop = 230;
constexpr float kCourtMiddle = (kCourtBottom + kCourtTop) / 2;
constexpr Size kBoardSize{20, 70};
constexpr float kCatchMargin = 3;
constexpr float kSecondsToCross = 1.3f;
constexpr int kSecondsToSurvive = 30;
constexpr std::string_view kBallPicture = "PromptLayer_ball.png";

void slideBoard(Node* board, float y) {
  // The board's centre stays half a board from each wall: between 54 + 35 = 89 and 230 - 35 = 195.
  const float half = kBoardSize.height / 2;
  board->setY(std::clamp(y, kCourtBottom + half, kCourtTop - half));
}

}  // namespace

bool PongGame::init() {
  gameDescLbl_ = addLabel(this, "", "", 20, {host().centreX(), 260});
  addPicture("PromptLayer_game_sep.png", {host().centreX(), kCourtMiddle});
  aiBoard_ = addBoard();
  playerBoard_ = addBoard();
  ball_ = addPicture(kBallPicture, {}, 2);
  demonstrateDrag();
  applyBoardDragLogic();
  setUpdating(true);
  schedule<&PongGame::updateGameTime>(1);
  return true;
}

MyScale9Sprite* PongGame::addBoard() {
  auto* board = MyScale9Sprite::create("PromptLayer_board.png");
  board->setSize(kBoardSize);
  addChild(board, 1);
  return board;
}

void PongGame::demonstrateDrag() {
  const auto stroke = [](float y) { return sequence(moveTo(0.7f, {521, y}), delay(0.2f)); };
  auto* finger = addFinger(this, 100, {521, 206});
  finger->setRotation(-40);
  finger->run(sequence(stroke(60), stroke(206), stroke(60), removeSelf()));
}

void PongGame::applyBoardDragLogic() {
  listenForTouches({
      .swallows = true,
      .began = [this](const Touch&) { return isLive(); },
      .moved =
          [this](const Touch& touch) {
            if (isLive()) slideBoard(playerBoard_, playerBoard_->y() + touch.delta().y);
          },
  });
}

void PongGame::beginGameMode() {
  host().getTron()->setVisible(false);
  const float reach = (kCourtWidth - kBoardSize.width) / 2;
  aiBoard_->setPosition({host().centreX() - reach, kCourtMiddle});
  playerBoard_->setPosition({host().centreX() + reach, kCourtMiddle});
  playerBoard_->setVisible(true);
  setTimeLeft(kSecondsToSurvive);
  throwBall(2);
  returns_ = 0;
  // The other nine entries become Kind::Ball, the enum's zero value. Returns come about 2.6
  // seconds of play apart, 1.3 each way, so eleven nearly fill the thirty seconds.
  ballKinds_ = {Kind::Bomb, Kind::Bomb};
  MiscUtil::shuffle(ballKinds_);
}

void PongGame::throwBall(float fadeSeconds) {
  inPlay_ = false;
  velocity_ = {};
  kind_ = Kind::Ball;
  // Ends a bomb's animation, a fade or a throw still pending, which would otherwise act on the new
  // ball.
  ball_->stopAllActions();
  ball_->mySetSpriteFrame(kBallPicture);
  ball_->setOpacity(0);
  const float y = aiBoard_->getMinY() + randomSource().unit() * kBoardSize.height;
  ball_->setPosition({aiBoard_->getMaxX() + ball_->width() / 2, y});
  ball_->run(sequence(fadeIn(fadeSeconds), call([this] { throwBallInner(); })));
}

void PongGame::throwBallInner() {
  inPlay_ = true;
  // The gap between the boards' faces is 392 - 40 = 352, so the speed is 352 / 1.3, about 271 a
  // second, and the first flight rises at 45 degrees.
  const float speed = (kCourtWidth - 2 * kBoardSize.width) / kSecondsToCross;
  velocity_ = {speed, speed};
}

void PongGame::update(float dt) {
  if (!inPlay_ || !isLive()) return;
  // The direction is tested along with the place, here and at the walls: a ball still past the
  // line one frame after it turned must not turn again.
  if (velocity_.x < 0 && ball_->x() < aiBoard_->getMaxX()) {
    computerReturns();
  } else if (velocity_.x > 0 && ball_->x() > playerBoard_->getMinX()) {
    ballReachesPlayer();
  }
  const bool hitsWall = velocity_.y < 0 ? ball_->y() < kCourtBottom : ball_->y() > kCourtTop;
  if (hitsWall) velocity_.y = -velocity_.y;
  // The board is set straight to the ball's height, within the walls. computerReturns() never
  // checks where it is, but the next throw starts from there.
  if (velocity_.x < 0 && ball_->x() < host().centreX()) slideBoard(aiBoard_, ball_->y());
  ball_->shift(velocity_ * dt);
}

void PongGame::computerReturns() {
  // Only the steepness changes, from 0.7 to 1.3 of the horizontal speed; that speed stays, so a
  // crossing still takes 1.3 seconds.
  const float slope = 0.7f + 0.6f * randomSource().unit();
  velocity_.x = -velocity_.x;
  velocity_.y = std::copysign(velocity_.x * slope, velocity_.y);
  if (returns_ < ballKinds_.size() && ballKinds_[returns_] == Kind::Bomb) {
    kind_ = Kind::Bomb;
    ball_->run(loopAnimation(numbered("PromptLayer_bomb_%d.png", 1, 3), 0.1f));
  }
  playEffect("Audio_ting.mp3");
  ++returns_;
}

void PongGame::ballReachesPlayer() {
  // Half a board plus the margin: a ball whose centre is less than 38 from the board's centre
  // counts as caught.
  const bool caught = std::abs(ball_->y() - playerBoard_->y()) < kBoardSize.height / 2 + kCatchMargin;
  if (isBomb()) return caught ? explode() : throwBall(0.3f);
  if (caught) {
    playEffect("Audio_ting.mp3");
    velocity_.x = -velocity_.x;
  } else {
    host().failed();
    ball_->run(fadeOut(2));
  }
}

void PongGame::explode() {
  game::explode(this, playerBoard_->position(), 4);
  ball_->setOpacity(0);
  playerBoard_->setVisible(false);
  playEffect("Audio_bomb.mp3");
  host().failed();
  reportAchievement("Bomb");
}

// The timer has run since init(), not since the throw, so the first second counted may be a short
// one.
void PongGame::updateGameTime() {
  if (!inPlay_ || !isLive()) return;
  setTimeLeft(timeLeft_ - 1);
  if (timeLeft_ == 0) host().win();
}

void PongGame::setTimeLeft(int seconds) {
  timeLeft_ = seconds;
  gameDescLbl_->setText(fillIn(localized("PROMPT_GAME_DESC"), seconds));
}

}  // namespace game
