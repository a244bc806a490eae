/*
 * Drives the game until the director has ended. Each round sleeps until a step is due, handles the
 * waiting events, runs the steps that the pacer grants and draws one picture. In the background it
 * neither steps nor draws, and sleeps until an event comes.
 */
#include "host/desktop/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/render/gles/GlesRenderer.h"
#include "host/desktop/Window.h"

namespace desktop {
namespace {

using namespace engine;
using std::chrono::steady_clock;

// The interval is read here only, so a changed one counts from the next return to the foreground.
FramePacer pacerFromNow() {
  return {director().frameInterval(), steady_clock::now()};
}

/// The largest rectangle of the visible shape in the middle of `surface`.
PixelRect betweenBars(Size surface) {
  const Size visible = visibleSize();
  const float scale = std::min(surface.width / visible.width, surface.height / visible.height);
  // Rounded down, since the visible width is a whole number and must not leave a bar of a single pixel.
  const int barX = static_cast<int>((surface.width - (visible.width + 0.5f) * scale) / 2);
  const int barY = static_cast<int>((surface.height - (visible.height + 0.5f) * scale) / 2);
  // The added half makes the tighter side slightly negative. For 320x480 in 1920x1080 the scale is
  // 2.25: `barX` is 599, while -0.56 truncates to 0 for `barY`. From a scale of 4 on it would
  // reach -1, hence the clamp.
  const int x = std::max(barX, 0);
  const int y = std::max(barY, 0);
  return {x, y, static_cast<int>(surface.width) - 2 * x, static_cast<int>(surface.height) - 2 * y};
}

}  // namespace

GameLoop::GameLoop(Application& application, Window& window, GlesRenderer& renderer)
    : application_(application), window_(window), renderer_(renderer), pacer_(pacerFromNow()) {}

void GameLoop::run() {
  while (!director().hasEnded()) {
    sleep();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (!inBackground_) advance();
  }
}

void GameLoop::sleep() const {
  if (inBackground_) {
    // Given no event to fill, SDL leaves the one that woke it in the queue, where `run` then polls
    // it.
    SDL_WaitEvent(nullptr);
  } else {
    std::this_thread::sleep_until(pacer_.nextStep());
  }
}

void GameLoop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    director().end();
  } else if (event.type == SDL_WINDOWEVENT) {
    handle(event.window);
  } else if (!inBackground_) {
    // Input that arrives in the background is dropped.
    input_.add(event, window_.size());
  }
}

void GameLoop::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The game goes on without focus, but what is held down is let go, as its release may go to
      // another window.
      return input_.releaseAll();
    case SDL_WINDOWEVENT_MINIMIZED:
      return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return setInBackground(false);
  }
}

void GameLoop::setInBackground(bool inBackground) {
  // Several window events can report the same change, such as a restore followed by a focus gain;
  // the application hears of it once.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (inBackground) {
    input_.releaseAll();
    application_.enterBackground();
  } else {
    application_.enterForeground();
    // The old pacer would count the time away as steps owed and start with a burst of them.
    pacer_ = pacerFromNow();
  }
}

void GameLoop::advance() {
  for (int steps = pacer_.takeSteps(steady_clock::now()); steps > 0; --steps) {
    // Before each step, so that catching up does not leave input waiting until the last one.
    input_.deliver();
    director().step();
  }
  draw();
}

void GameLoop::draw() {
  renderer_.setViewport(betweenBars(window_.pixelSize()));
  director().draw();
  window_.present();
}

}  // namespace desktop
