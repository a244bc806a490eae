#pragma once

#include "game/objects/GameObject.h"

namespace game {

class MyButton;

/// The sign with the game's name, and the start button that hangs from it. The words come with `showWords`.
class TitleFrame : public GameObject {
 public:
  /// How far the intro has to pull the start button down.
  static constexpr float kStartBtnTravel = 90;

  /// For the intro, the sign waits above the screen with its button tucked up behind it. Otherwise it hangs
  /// in its place, and the button swings.
  explicit TitleFrame(bool forIntro);

  MyButton* getStartBtn() const { return startBtn_; }

  void bounceIn();
  void showWords(bool animated);
  void swingStartBtn();

  void hideTitleFrame(bool animated);
  void dropTitleOnly();

 private:
  void showLatinTitle(bool animated);
  void showChineseTitle(bool animated);
  GameObject* addWord(std::string_view picture, Vec2 centre);

  Ref<MyButton> startBtn_;
};

}  // namespace game
