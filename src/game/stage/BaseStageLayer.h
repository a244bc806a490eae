#pragma once

#include <deque>
#include <map>
#include <string>

#include "game/Prelude.h"

namespace game {

class BaseStageScene;

/// A function that waits for the stage clock.
struct CalcTimeJob {
  float fireTime = 0;
  std::function<void()> function;
  bool repeat = false;
  float interval = 1;
  bool done = false;
};

/// One attempt at a stage; a restart throws it away. It ends once, in a win or a failure, and has a clock
/// that stands still while the hint is open.
class BaseStageLayer : public Layer {
 public:
  static BaseStageLayer* create() { return make<BaseStageLayer>(); }
  bool init() override;
  void update(float dt) override;

  /// Null during `init`.
  BaseStageScene* getParentScene() const { return parentScene_; }
  void setParentScene(BaseStageScene* scene);
  bool getIsFromRestart() const { return isFromRestart_; }
  void setIsFromRestart(bool fromRestart) { isFromRestart_ = fromRestart; }
  /// The number of this attempt, from 1.
  int getTryCount() const;

  /// The result screen follows after `delay`. Whichever is called first counts.
  void gotoWin(float delay);
  void gotoFail(float delay);
  bool hasEnded() const { return ended_; }
  /// Unlocks an achievement, and announces it over the stage.
  void reportAchievement(std::string_view id) const;

  /// In seconds.
  float stageClock() const { return stageClock_; }
  /// Whether the hint is open.
  bool needStopUpdate() const;
  /// On the stage clock. A repeating job runs at most once a frame, for the rest of the attempt.
  void addCalcTimeJob(float delay, std::function<void()> function);
  void addTimerJob(float delay, float interval, std::function<void()> function);
  /// In real time: it does not wait for the hint to close.
  void delayRun(float delay, std::function<void()> function);

  int getInt(std::string_view key, int fallback = 0) const;
  void setInt(std::string_view key, int value) { ints_.insert_or_assign(std::string(key), value); }

  // What the scene tells the stage.

  /// Before the layer joins the scene.
  virtual void initStageWithoutPhysics() {}
  /// When the curtain has gone, and at once on a restart without one; never on a first entry without one.
  virtual void initAfterTransition() {}
  virtual void beforeRestart() {}
  virtual void onPromptShow() {}
  virtual void onPromptHide() {}

 protected:
  virtual void beforeFail() {}
  virtual void beforeWin() {}

  /// False if the attempt has ended already.
  bool endAttempt() { return !std::exchange(ended_, true); }
  void scheduleFailScreen(float delay) { scheduleOnce<&BaseStageLayer::gotoFailInDelay>(delay); }

 private:
  void runDueJobs();
  void gotoFailInDelay();
  void gotoWinInDelay();

  Weak<BaseStageScene> parentScene_;
  bool isFromRestart_ = false;
  bool ended_ = false;
  float stageClock_ = 0;
  std::map<std::string, int, std::less<>> ints_;
  std::deque<CalcTimeJob> jobs_;  // A running job may add others, and must not move.
};

}  // namespace game
