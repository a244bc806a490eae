/*
 * Plays stages while timing the game's own work. The pieces of work passed to runGame() add up in
 * `gameTime_`, and afterStep() closes the frame by filing the sum and clearing it. Whether a frame
 * counts depends on `figures_`, which is set only while a walkthrough is played. Openings and
 * restarts are timed from outside instead, by the wall clock.
 */
#include "TimedPilot.h"

#include <GLES2/gl2.h>

#include "engine/audio/sdl/MixerDevice.h"
#include "engine/render/gles/GlesRenderer.h"

namespace bench {

using namespace game;

namespace {

constexpr int kRestarts = 200;
/// The first few restarts fill caches.
constexpr int kWarmUpRestarts = 5;

}  // namespace

TimedPilot::TimedPilot(const PilotOptions& options) : StagePilot(options) {
  if (!options.drawn) return;
  mixer_ = openAudioDevice(builtAssets());
  // The first frame is drawn here, so timing the constructor covers it. It leaves no reading, as
  // `figures_` is still null.
  draw();
}

void TimedPilot::measureStage(const Walkthrough& walkthrough, Figures& figures) {
  StageMap::gotoStartup(StartupMode::StageSelect);
  frames();
  const double opening =
      timeUntilShown([&] { StageMap::gotoStage(walkthrough.stage.big, walkthrough.stage.small); });
  if (renderer()) figures.opening.add(opening);
  // Set only now, so that the frames of the opening stay out of the per-frame figures.
  figures_ = &figures;
  walkthrough.play(*this);
  awaitWin();
  figures_ = nullptr;
}

void TimedPilot::measureRestarts(StageIndex stage, Figures& figures) {
  StageMap::gotoStage(stage.big, stage.small);
  frames();
  const auto restartNow = [this] { return timeUntilShown([this] { stageScene()->restart(); }); };
  for (int i = 0; i < kWarmUpRestarts; ++i) restartNow();
  // Read after the warm-up, so that what the caches took does not pass for growth.
  const double heapBefore = heapOfTheGame();
  for (int i = 0; i < kRestarts; ++i) figures.restart.add(restartNow());
  figures.heapGrowthOverRestarts.add(heapOfTheGame() - heapBefore);
  figures.peakMemory.add(peakResidentMemory());
}

double TimedPilot::heapOfTheGame() {
  sound = RecordingAudio();
  // The positions index the record just emptied. Left as they were, they would skip new sounds
  // until the record had outgrown them.
  effectsPassedOn_ = tunesPassedOn_ = 0;
  return heapInUse();
}

double TimedPilot::timeUntilShown(const std::function<void()>& change) {
  const Stopwatch stopwatch(wallTime);
  change();
  frames();
  return stopwatch.elapsed();
}

void TimedPilot::runGame(const std::function<void()>& work) {
  const Stopwatch stopwatch(threadTime);
  work();
  gameTime_ += stopwatch.elapsed();
}

void TimedPilot::afterStep() {
  if (renderer()) {
    // Sounds and drawing go through runGame() too, so that their time joins the logic's in the
    // whole frame.
    runGame([this] { passOnSounds(); });
    runGame([this] { draw(); });
  }
  if (figures_) (renderer() ? figures_->wholeFrame : figures_->logic).add(gameTime_);
  // Cleared even when the frame does not count, or its time would leak into the first one that
  // does.
  gameTime_ = 0;
}

void TimedPilot::passOnSounds() {
  for (; effectsPassedOn_ < sound.effects.size(); ++effectsPassedOn_) {
    mixer_->playEffect(builtAssets() / sound.effects[effectsPassedOn_],
                       {.gain = sound.gains[effectsPassedOn_]});
  }
  while (tunesPassedOn_ < sound.musicStarts.size()) {
    mixer_->playMusic(builtAssets() / sound.musicStarts[tunesPassedOn_++], sound.musicLoops);
  }
}

void TimedPilot::draw() {
  const Stopwatch stopwatch(wallTime);
  director().draw();
  // Waits until the commands are carried out; without it the stopwatch would time little more than
  // their queueing.
  glFinish();
  if (!figures_) return;
  figures_->drawing.add(stopwatch.elapsed());
  figures_->drawCalls.add(renderer()->drawCalls());
}

}  // namespace bench
