#pragma once

#include <gtest/gtest.h>

#include "game/frontend/StartupScene.h"
#include "game/services/LocalizeManager.h"
#include "game/services/SettingsKeys.h"
#include "walkthroughs/FrontEnd.h"

namespace game {

/// A player who has seen the prologue before. He waits for the title's sign to settle.
class MenuPilot : public StagePilot {
 public:
  explicit MenuPilot(PilotOptions options = {}) : StagePilot(returning(std::move(options))) {
    front_end::awaitTitle(*this);
  }

  bool shows(std::string_view file) const { return isOnScreen(picture(file)); }
  bool says(std::string_view key) const { return isOnScreen(label(localized(key))); }

  /// Taps a picture, and lets whatever that sets moving come to rest.
  void tapPicture(std::string_view file) {
    tap(picture(file));
    seconds(1.1f);
  }
  void pressBack() {
    press(Key::Back);
    seconds(1.1f);
  }
  void scrollAchievementsToTheEnd() {
    const float x = visibleSize().width / 2;
    for (int stroke = 0; stroke < 9; ++stroke) drag({x, 150}, {x, 340});
  }

 private:
  static PilotOptions returning(PilotOptions options) {
    options.settings.emplace_back(keys::kTitleWasReached, true);
    return options;
  }
};

}  // namespace game
