#pragma once

#include "engine/core/Engine.h"
#include "game/services/JavaSide.h"
#include "host/desktop/Environment.h"

namespace desktop {

/// The desktop in the place of a phone and of the app around the game. Nothing leaves the machine: a share
/// goes to the clipboard, and analytics and rating go nowhere.
class DesktopShell final : public engine::Shell, public game::JavaSide {
 public:
  engine::Language language() override;
  /// Drawn by the engine over the running scene, until it is clicked or a few seconds have passed. The
  /// system's boxes would stop the frame loop, and X11's cannot show Chinese.
  void showMessageBox(const std::string& text, const std::string& title) override;

  bool isSimplifiedChinese() override { return locale_ == Locale::SimplifiedChinese; }
  bool isTraditionalChinese() override { return locale_ == Locale::TraditionalChinese; }
  void share() override;

 private:
  Locale locale_ = userLocale();
  bool justCopied_ = false;  // The box that reports the share then says where it went.
};

}  // namespace desktop
