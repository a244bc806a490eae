#pragma once

#include <string_view>

#include "game/objects/GameObject.h"

namespace game {

class MyLabelTTF;

/// The panel that drops in from the top of the screen to announce an achievement.
class AchieveBanner : public GameObject {
 public:
  static AchieveBanner* create(std::string_view id);
  bool init() override;

  void setContent(std::string_view title, std::string_view description, std::string_view logoFrame);
  /// Drops in, and hides by itself after a while.
  void show();
  /// Slides out and leaves its parent.
  void hide();

 private:
  MyLabelTTF* addLabel(std::string_view key, float y);
  Sprite* addLogo(float x);

  Ref<MyLabelTTF> titleLbl_;
  Ref<MyLabelTTF> contentLbl_;
  Ref<Sprite> logoLeft_;
  Ref<Sprite> logoRight_;
  bool shown_ = false;
};

}  // namespace game
