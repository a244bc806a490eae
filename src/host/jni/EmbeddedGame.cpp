/*
 * Lets a host with its own loop drive the game: the constructor makes the application over the
 * Java side, launch adds the engine, and after that frames and input go to the director.
 */
#include "EmbeddedGame.h"

#include "JniJavaSide.h"
#include "engine/core/Director.h"
#include "game/app/AppDelegate.h"

namespace host {

using engine::director;

EmbeddedGame::EmbeddedGame()
    : javaSide_(loadingJavaSide()), application_(game::createApplication(javaSide_)) {}

// engine_ is declared last, so it is destroyed before the application.
EmbeddedGame::~EmbeddedGame() = default;

bool EmbeddedGame::launch(const engine::Platform& platform) {
  engine_ = std::make_unique<engine::Engine>(platform);
  return application_->launch();
}

bool EmbeddedGame::frame() {
  director().step();
  director().draw();
  // The frame in which the game ends is still drawn before this returns false.
  return !director().hasEnded();
}

void EmbeddedGame::touchDown(int finger, engine::Vec2 location) {
  director().input().touchDown(finger, location);
}

void EmbeddedGame::touchMove(int finger, engine::Vec2 location) {
  director().input().touchMove(finger, location);
}

void EmbeddedGame::touchUp(int finger, engine::Vec2 location) {
  director().input().touchUp(finger, location);
}

void EmbeddedGame::keyDown(engine::Key key) {
  director().input().keyDown(key);
}

void EmbeddedGame::keyUp(engine::Key key) {
  director().input().keyUp(key);
}

}  // namespace host
