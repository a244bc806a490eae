#pragma once

#include <variant>

#include "game/Prelude.h"
#include "support/Driver.h"
#include "support/RecordingJavaSide.h"

namespace engine {
class Application;
class GlesRenderer;
class OffscreenSurface;
class SoundToFile;
}  // namespace engine

namespace game {

struct PilotOptions {
  using Setting = std::pair<std::string_view, std::variant<bool, int, std::string>>;

  /// The visible width, 640 to 1067. Left at 0, it is $TUMBLEWICK_WIDTH or else 800.
  int width = 0;
  /// The device's: "en", "zh_cn" or "zh_tw". Left empty, it is $TUMBLEWICK_LANGUAGE or else "en".
  std::string language{};
  /// What earlier launches have left in the store: `{{"key", true}, {"other", 3}}`.
  std::vector<Setting> settings{};
  /// Whether every frame is really drawn, offscreen.
  bool drawn = false;
  /// The height of drawn pictures, in pixels.
  int pixelHeight = 480;
  /// In place of the built assets.
  std::filesystem::path assetFolder{};
};

/// Plays the real game with the real assets and no window. See `Driver` for most of what it can do.
///
///     Pilot pilot({.width = 640});
///     pilot.until([&] { return pilot.label(localized("CANCEL")); });
///     pilot.tap(pilot.label(localized("CANCEL")));
///
/// When a launch ends, the test fails if the game has asked for an asset that is missing or leaked an object;
/// so a `Ref` must not outlive the pilot.
///
/// With TUMBLEWICK_SHOTS=folder, it saves a picture of each second of play in a subfolder named after the
/// test, and "failure.png" if a `Failure` ends it. With TUMBLEWICK_SOUND=file.raw, the game is heard as well:
/// see `SoundToFile`.
class Pilot : public Driver {
 public:
  /// Launches the game and runs its first frame.
  explicit Pilot(PilotOptions options = {}, Caller caller = Caller::current());
  ~Pilot() override;

  /// Ends the game and launches it again on the same settings.
  void relaunch();

  /// Answers the share that the game has started, and lets the answer arrive.
  void completeShare(bool succeeded, Caller caller = Caller::current());
  /// Saves `name`.png with the other shots, if TUMBLEWICK_SHOTS is set.
  void shot(std::string_view name);
  Application& application() { return *application_; }
  /// Null unless the game is drawn or shots are taken.
  GlesRenderer* renderer() const { return renderer_.get(); }

  RecordingJavaSide java;

 protected:
  void afterStep() override;

 private:
  void speak(std::string_view language);
  void launch();
  void openScreen(Size pixels);
  void shutDown();
  /// Where the game's sound goes.
  AudioDevice& heard();

  PilotOptions options_;
  Caller origin_;
  std::filesystem::path shotFolder_;
  std::unique_ptr<SoundToFile> soundToFile_;
  std::unique_ptr<OffscreenSurface> surface_;
  std::unique_ptr<GlesRenderer> renderer_;
  std::unique_ptr<Application> application_;
  int sharesCompleted_ = 0;
};

}  // namespace game
