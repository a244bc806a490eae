/*
 * Runs one attempt at a stage, from its clock and timed jobs to its single ending. The first
 * `gotoWin` or `gotoFail` closes the attempt, calls the hook, plays a sound and schedules the
 * hand-over to the scene. Each frame `update` advances the clock and then runs the jobs that are
 * due.
 */
#include "game/stage/BaseStageLayer.h"

#include "game/services/AchievementManager.h"
#include "game/services/AudioManager.h"
#include "game/stage/BaseStageScene.h"

namespace game {

bool BaseStageLayer::init() {
  setUpdating(true);
  return true;
}

void BaseStageLayer::setParentScene(BaseStageScene* scene) {
  parentScene_ = scene;
}

int BaseStageLayer::getTryCount() const {
  // Every `kIQPerFailure` lost is one failure, so after two of them this is attempt 3. Without a
  // scene, as during `init`, it is 1.
  return parentScene_ ? (kStartingIQ - parentScene_->getCurrentIQ()) / kIQPerFailure + 1 : 1;
}

void BaseStageLayer::gotoWin(float delay) {
  // A win after a failure, or a second win, stops here, before the hook and the sound.
  if (!endAttempt()) return;
  beforeWin();
  playEffect("Audio_congratulations.mp3");
  scheduleOnce<&BaseStageLayer::gotoWinInDelay>(delay);
}

void BaseStageLayer::gotoFail(float delay) {
  if (!endAttempt()) return;
  beforeFail();
  playEffect("Audio_boos.mp3");
  scheduleFailScreen(delay);
}

void BaseStageLayer::gotoWinInDelay() {
  // The scene is held weakly and may have gone during the delay.
  if (parentScene_) parentScene_->gotoWin();
}

void BaseStageLayer::gotoFailInDelay() {
  if (parentScene_) parentScene_->gotoFail();
}

void BaseStageLayer::reportAchievement(std::string_view id) const {
  AchievementManager::reportAchivement(id, parentScene_);
}

bool BaseStageLayer::needStopUpdate() const {
  return parentScene_ && parentScene_->isPromptShowing();
}

void BaseStageLayer::update(float dt) {
  // Leaving before the clock moves puts off all jobs by as long as the hint is open.
  if (needStopUpdate()) return;
  stageClock_ += dt;
  runDueJobs();
}

void BaseStageLayer::runDueJobs() {
  // The count is taken beforehand, so jobs added by a running job wait for the next frame.
  for (std::size_t i = 0, count = jobs_.size(); i < count; ++i) {
    CalcTimeJob& job = jobs_[i];
    if (stageClock_ <= job.fireTime) continue;
    // The next time is reckoned from the planned one, not from now, so delays don't add up. With
    // an interval of 0.1, a job due at 0.1 that runs at 0.35 is next due at 0.2 and runs again in
    // the following frame.
    job.fireTime += job.interval;
    job.done = !job.repeat;
    job.function();
  }
  // Finished jobs go only after the loop, since erasing inside it would shift the indices and
  // destroy a function while it runs.
  std::erase_if(jobs_, [](const CalcTimeJob& job) { return job.done; });
}

void BaseStageLayer::addCalcTimeJob(float delay, std::function<void()> function) {
  jobs_.push_back({stageClock_ + delay, std::move(function)});
}

void BaseStageLayer::addTimerJob(float delay, float interval, std::function<void()> function) {
  jobs_.push_back({stageClock_ + delay, std::move(function), true, interval});
}

void BaseStageLayer::delayRun(float delay, std::function<void()> function) {
  run(sequence(engine::delay(delay), call(std::move(function))));
}

int BaseStageLayer::getInt(std::string_view key, int fallback) const {
  const auto found = ints_.find(key);
  return found == ints_.end() ? fallback : found->second;
}

}  // namespace game
