#pragma once

#include <optional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Settings.h"
#include "support/Failure.h"
#include "support/Fakes.h"

namespace engine {

/// The assets that tests play: those in $TUMBLEWICK_ASSETS if it is set, or else those that the build has
/// made.
std::filesystem::path builtAssets();

/// An engine without a window, with the hands to work it and the eyes to watch it: what `EngineFixture` and
/// `Pilot` have in common. Input takes the same path as a host's; points are world points. Whatever takes a
/// `Caller` throws a `Failure` when it cannot do what it was asked.
class Driver {
 public:
  using Condition = std::function<bool()>;
  static constexpr int kFramesPerSecond = 60;

  virtual ~Driver();

  // Time.

  void frames(int count = 1);
  void seconds(float duration);
  /// Runs frames until `condition` holds, which may be at once, for at most `limit` seconds.
  void until(const Condition& condition, float limit = 10, Caller caller = Caller::current());
  /// The same, but it answers whether the condition came true.
  [[nodiscard]] bool within(float limit, const Condition& condition);
  int frameCount() const { return frameCount_; }
  float elapsed() const { return static_cast<float>(frameCount_) / kFramesPerSecond; }

  // Keys. `hold` and `release` take no time.

  void hold(Key key);
  void release(Key key);
  /// Down, a frame, up, a frame.
  void press(Key key);

  // Fingers. The first three take no time.

  void fingerDown(Vec2 point, int finger = 0);
  void fingerMove(Vec2 point, int finger = 0);
  void fingerUp(int finger = 0);
  /// Down, a frame, up, a frame. No player can touch a point that is off the screen.
  void tap(Vec2 point, Caller caller = Caller::current());
  /// Taps the middle of `node`; whatever lies on top there gets the touch.
  void tap(const Node* node, Caller caller = Caller::current());
  /// Down, a straight move that takes `duration`, up, a frame.
  void drag(Vec2 from, Vec2 to, float duration = 0.3f, Caller caller = Caller::current());
  static Vec2 middleOf(const Node* node) { return node->toWorld(node->size().middle()); }
  /// The smallest upright rectangle around where `node` is drawn, scaled and turned as it is.
  static Rect boxOnScreen(const Node* node) {
    return node->parent()->toWorldTransform().enclose(node->box());
  }
  /// Whether all of that rectangle lies on the screen.
  static bool isWhollyOnScreen(const Node* node);
  /// Turns the mouse wheel with the pointer at `point`, and lets a frame pass. See `Scroll` for the notches.
  void scroll(Vec2 point, Vec2 notches, Caller caller = Caller::current());

  // The running scene. Searches give null for nothing; a pointer is good until its node has left the scene.

  /// Null unless the running scene is a `T`.
  template <class T = Scene>
  T* scene() const {
    return dynamic_cast<T*>(director().runningScene());
  }
  /// In draw order, hidden ones too.
  template <class T>
  std::vector<T*> findAll(const std::function<bool(T&)>& wanted = {}) const {
    std::vector<T*> found;
    walkScene([&](Node& node) {
      T* match = dynamic_cast<T*>(&node);
      if (match && (!wanted || wanted(*match))) found.push_back(match);
    });
    return found;
  }
  /// The first of `findAll`.
  template <class T>
  T* find(const std::function<bool(T&)>& wanted = {}) const {
    const std::vector<T*> found = findAll<T>(wanted);
    return found.empty() ? nullptr : found.front();
  }
  /// The sprites, nine-slices and buttons that show `file` and are not hidden, in draw order. A button counts
  /// by its normal picture. They may be off the screen.
  std::vector<Node*> pictures(std::string_view file) const;
  /// The topmost of `pictures`, one on the screen if there is any.
  Node* picture(std::string_view file) const;
  /// The same, for a script that cannot go on without it.
  const Node& requirePicture(std::string_view file, Caller caller = Caller::current()) const;
  /// The topmost label that is not hidden and whose text contains `text`, one on the screen if there is any.
  Label* label(std::string_view text) const;
  /// Whether `node` exists, is not hidden and has its middle on the screen.
  static bool isOnScreen(const Node* node);

  // The outside world.

  RecordingAudio sound;
  FakeClock clock;
  FakeShell device;
  /// What `settings()` gives. It outlives a launch.
  Settings store;
  /// Called after every frame.
  std::function<void()> onFrame;

 protected:
  Driver() = default;

  /// Starts an engine on a screen of `screen` pixels. Without a renderer, nothing is drawn; without an audio
  /// device, what is played goes to `sound`.
  void startEngine(Size screen, Renderer* renderer = nullptr, AudioDevice* audio = nullptr);
  /// Returns how many objects it leaked.
  int stopEngine();
  /// Every step and every piece of input goes through here, so that the benchmark can time the game alone.
  virtual void runGame(const std::function<void()>& work) { work(); }
  virtual void afterStep() {}
  /// What a failure says about the state of things.
  virtual std::string situation() const;
  [[noreturn]] void fail(const std::string& problem, Caller caller) const;

  std::filesystem::path assetFolder_ = builtAssets();

 private:
  void walkScene(const std::function<void(Node&)>& visit) const;
  void requireOnScreen(Vec2 point, Caller caller) const;

  NullRenderer nullRenderer_;
  std::optional<Engine> engine_;
  std::map<int, Vec2> fingers_;
  int objectsBefore_ = 0;
  int frameCount_ = 0;
};

}  // namespace engine
