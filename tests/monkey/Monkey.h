#pragma once

#include <array>

#include "monkey/Dice.h"
#include "support/StagePilot.h"

namespace game {

/// Does at random whatever a player or his device can do, several things at once. It leans towards getting
/// on: it runs east more than west, aims at what it sees, and seldom leaves the scene.
class Monkey {
 public:
  Monkey(StagePilot& pilot, Dice& dice) : pilot_(pilot), dice_(dice) {}

  /// Plays a frame, or now and then a short errand.
  void act();
  /// Lets `script` play for at most that many frames and while `goesOn` holds, and then lets go of
  /// everything.
  void follow(const std::function<void()>& script, int frames, const Driver::Condition& goesOn = {});

 private:
  /// The mean number of frames between two acts of each kind.
  struct Mood {
    int steer;
    int jump;
    int tap;
    int drag;
    int oddKey;
  };
  struct Stroke {
    Vec2 point;
    Vec2 end;
    int framesLeft = 0;
    bool isDown = false;
  };

  static const Mood kMoods[];

  void workKeys();
  void toggle(Key key, int framesUp, int framesDown);
  void workFingers();
  void beginStroke(Vec2 from, Vec2 to, int frames);
  void continueStroke(int finger);
  void letGo();

  Vec2 aim();
  Vec2 anywhere();
  Vec2 somewhereOn(const Node& node);
  Vec2 dragEnd(Vec2 from);
  template <class T>
  Node* anyOnScreen();
  bool shiesFrom(Vec2 point);

  void sufferTheDevice();
  void visitTheBackground();
  void useTheOverlays();
  void reachFor(const Node* button);
  void playTheHintGame();

  StagePilot& pilot_;
  Dice& dice_;
  Mood mood_ = kMoods[0];
  std::array<Stroke, 3> strokes_{};
  int sharesAnswered_ = 0;
};

}  // namespace game
