#pragma once

#include "host/desktop/FramePacer.h"
#include "host/desktop/InputQueue.h"

struct SDL_WindowEvent;

namespace engine {
class Application;
class GlesRenderer;
}  // namespace engine

namespace desktop {

class Window;

/// Runs a launched application in its window.
class GameLoop {
 public:
  GameLoop(engine::Application& application, Window& window, engine::GlesRenderer& renderer);

  /// Returns when the game has ended or its window is closed.
  void run();

 private:
  void sleep() const;
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void setInBackground(bool inBackground);
  void advance();
  void draw();

  engine::Application& application_;
  Window& window_;
  engine::GlesRenderer& renderer_;
  FramePacer pacer_;
  InputQueue input_;
  bool inBackground_ = false;
};

}  // namespace desktop
