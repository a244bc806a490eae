/*
 * Drives the running scene: `step` moves game time on by one fixed interval, and `draw` renders
 * the state that this left. A requested scene waits in `next_` until a later `step` swaps it in,
 * ahead of the scheduler's passes, so that a node may ask for the change in the middle of its own
 * work.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Mailbox.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Assets.h"

namespace engine {

Director::Director(Renderer& renderer, Size screen)
    : renderer_(renderer), screen_(screen), visibleSize_(screen) {}

Director::~Director() = default;

void Director::setDesignSize(Size design) {
  // A design of 960 by 640 on a 1920 by 1080 screen gives 1138, which is clamped to 1067.
  const float width = std::round(design.height * screen_.width / screen_.height);
  visibleSize_ = {std::clamp(width, kMinVisibleWidth, kMaxVisibleWidth), design.height};
}

void Director::replaceScene(Scene* scene) {
  if (scene) next_ = scene;
}

Scene* Director::runningScene() const {
  return running_;
}

void Director::step() {
  if (animating_) {
    engineMailbox().runAll();
    const bool sceneChanges = next_ != nullptr;
    if (sceneChanges) switchScene();
    scheduler_.advance(static_cast<float>(frameInterval_));
    releaseFrameObjects();
    // Comes after the release, which can destroy the last nodes of the old scene and whatever they
    // still hold.
    if (sceneChanges) assets().dropUnusedTextures();
  }
  // Also what the player's touches started while the game stood still, such as a button's click.
  audio().endFrame(frameInterval_);
}

void Director::draw() {
  renderer_.beginFrame(visibleSize_);
  if (running_) running_->render(renderer_, {});
  renderer_.endFrame();
  // A picture that is drawn blank is lost to the scene, as one whose file does not load.
  for (const auto& [file, why, isLost] : renderer_.takeFailures()) {
    if (isLost) {
      assets().noteLoss(assets().nameOf(file), why);
    } else {
      assets().noteFailure(assets().nameOf(file), why);
    }
  }
}

void Director::dropScenes() {
  retireRunningScene();
  next_ = nullptr;
}

void Director::switchScene() {
  retireRunningScene();
  // `next_` is emptied before the scene starts, so a `replaceScene` called from within
  // `setRunning` is kept for the next step.
  running_ = std::exchange(next_, nullptr);
  running_->setRunning(true);
}

void Director::retireRunningScene() {
  if (!running_) return;
  running_->setRunning(false);
  running_->cancelWork();
  scheduler_.clear();
  running_ = nullptr;
}

}  // namespace engine
