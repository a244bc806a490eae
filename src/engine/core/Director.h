#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"

namespace engine {

class Renderer;
class Scene;

/// Runs one scene at a time, a frame at a time. The host calls `step` once a `frameInterval`, and `draw`
/// whenever it wants a picture.
class Director {
 public:
  static constexpr float kMinVisibleWidth = 640;
  static constexpr float kMaxVisibleWidth = 1067;

  Director(Renderer& renderer, Size screen);
  ~Director();

  /// The height of `design` always fills the screen; the visible width follows the screen's shape.
  void setDesignSize(Size design);
  Size visibleSize() const { return visibleSize_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  double frameInterval() const { return frameInterval_; }

  /// `scene` takes over at the start of the next frame. Null is ignored.
  void replaceScene(Scene* scene);
  Scene* runningScene() const;

  /// One frame of game time: posted tasks, a waiting scene change, actions, updates, timers; then the effects
  /// that the frame has started are heard.
  void step();
  void draw();

  /// While the animation is stopped, `step` only lets the effects that were started meanwhile be heard.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  /// Asks the host to close the application.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  /// Lets go of every scene, for the end of the engine.
  void dropScenes();

  Input& input() { return input_; }
  Scheduler& scheduler() { return scheduler_; }

 private:
  void switchScene();
  void retireRunningScene();

  Renderer& renderer_;
  Size screen_;
  Size visibleSize_;
  double frameInterval_ = 1.0 / 60;
  bool animating_ = true;
  bool ended_ = false;
  Ref<Scene> running_;
  Ref<Scene> next_;
  Scheduler scheduler_;
  Input input_{*this};
};

}  // namespace engine
