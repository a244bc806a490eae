#pragma once

#include <array>

#include "game/overlays/HintGame.h"

namespace game {

class MyLabelTTF;
class MyScale9Sprite;

/// Last thirty seconds against a paddle that never misses. Twice it may send back a bomb, which must be let
/// through.
class PongGame : public HintGame {
 public:
  using HintGame::HintGame;
  bool init() override;
  void update(float dt) override;

  GameObject* getBall() const { return ball_; }
  MyScale9Sprite* getPlayerBoard() const { return playerBoard_; }
  bool isBomb() const { return kind_ == Kind::Bomb; }

 private:
  enum class Kind { Ball, Bomb };

  void beginRound() override { beginGameMode(); }
  void beginGameMode();
  MyScale9Sprite* addBoard();
  void demonstrateDrag();
  void applyBoardDragLogic();
  void throwBall(float fadeSeconds);
  void throwBallInner();
  void computerReturns();
  void ballReachesPlayer();
  void explode();
  void updateGameTime();
  void setTimeLeft(int seconds);

  Ref<MyLabelTTF> gameDescLbl_;
  Ref<MyScale9Sprite> aiBoard_;
  Ref<MyScale9Sprite> playerBoard_;
  Ref<GameObject> ball_;
  Kind kind_ = Kind::Ball;
  Vec2 velocity_;
  bool inPlay_ = false;
  /// What the computer's first returns turn out to be.
  std::array<Kind, 11> ballKinds_{};
  std::size_t returns_ = 0;
  int timeLeft_ = 0;
};

}  // namespace game
