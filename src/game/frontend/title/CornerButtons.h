#pragma once

#include <functional>
#include <vector>

#include "game/Prelude.h"

namespace game {

class MySettingButton;

/// The title scene's small buttons: sound and share at the bottom left, rating and achievements at the bottom
/// right, and "about" at the top right. The bottom ones wait beside the screen until `show`.
class CornerButtons : public Layer {
 public:
  bool init() override;
  void show(bool animated);

  std::function<void()> achievementsClicked;
  std::function<void()> aboutClicked;

 private:
  struct Group {
    std::vector<Ref<MySettingButton>> buttons;
    /// How far it stands from its place; negative on the left.
    float shift = 0;

    void park(float distance);
    void bringIn(bool animated) const;
  };

  void initRightGroup();
  void initLeftGroup();
  void initAboutButton();
  MySettingButton* addButton(Group& group, std::string_view logo, std::function<void()> clicked);
  static void rateUsClicked();
  void speakerClicked();
  void refreshSpeaker();

  Group left_;
  Group right_;
  Ref<MySettingButton> speaker_;
};

}  // namespace game
