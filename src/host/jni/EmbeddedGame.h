#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Listeners.h"
#include "game/services/JavaSide.h"

namespace host {

/// The game inside libtumblewick.so, for the app's native glue, which owns the surface and the input.
/// Make it after the Java side has loaded the library, and use it on one thread only.
class [[gnu::visibility("default")]] EmbeddedGame {
 public:
  EmbeddedGame();
  ~EmbeddedGame();

  /// For the surface format, the background and the foreground. Launch through `launch` below.
  engine::Application& application() {
    return *application_;
  }
  game::JavaSide& javaSide() {
    return javaSide_;
  }

  /// Once, when the surface exists. The calls below need it.
  bool launch(const engine::Platform& platform);
  /// Advances the game by one frame, and draws it. False once the game wants to close.
  bool frame();

  void touchDown(int finger, engine::Vec2 location);
  void touchMove(int finger, engine::Vec2 location);
  void touchUp(int finger, engine::Vec2 location);
  void keyDown(engine::Key key);
  void keyUp(engine::Key key);

 private:
  game::JavaSide& javaSide_;
  std::unique_ptr<engine::Application> application_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace host
