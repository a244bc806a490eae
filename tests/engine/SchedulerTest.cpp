/*
 * Checks when actions, updates, timers, key and touch callbacks and posted tasks run, and when
 * they are dropped. Callbacks append a letter to a log, so one string shows both which of them ran
 * and in what order. The tests advance time by frames or seconds through the fixture and compare
 * the log or the tick count after each step.
 */
#include <thread>

#include "engine/actions/Actions.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Random.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// A node whose callbacks a test can set. An empty `onUpdate` would throw when called, so it must
// be set before updating is turned on; `onTick` may stay empty.
struct Worker : Node {
  void update(float) override { onUpdate(); }
  void tick(float dt) {
    ++ticks;
    lastInterval = dt;
    if (onTick) onTick();
  }

  std::function<void()> onUpdate;
  std::function<void()> onTick;
  int ticks = 0;
  float lastInterval = 0;
};

struct SchedulerTest : EngineFixture {
  std::function<void()> note(char letter) {
    return [this, letter] { log += letter; };
  }

  Ref<Worker> worker = add(make<Worker>());
  std::string log;
};

TEST_F(SchedulerTest, WorkWaitsForTheRunningSceneThenGoesActionsUpdatesTimers) {
  const Ref<Scene> next = Scene::create();
  worker->moveToParent(next, 0);
  worker->after(0, note('t'));
  worker->onUpdate = note('u');
  worker->setUpdating(true);
  worker->run(call(note('a')));
  worker->listenForKeys({.pressed = [this](Key) { log += 'k'; }});
  press(Key::Space);
  EXPECT_EQ(log, "");

  director().replaceScene(next);
  // The replacement is put off: the old scene is still the current one until a frame has run.
  EXPECT_NE(scene(), next);
  frames();
  hold(Key::Space);
  // The first press left no k because the worker's scene was not running yet; the second one does.
  EXPECT_EQ(log, "autk");
}

TEST_F(SchedulerTest, ATimerKeepsItsPaceAndSchedulingAgainOnlyChangesTheInterval) {
  worker->schedule<&Worker::tick>(0.04f);
  seconds(4);
  // 4 s / 0.04 s is 100. A timer that dropped the time by which a frame overshoots would fall
  // behind this count.
  EXPECT_EQ(worker->ticks, 100);

  worker->schedule<&Worker::tick>(10);
  seconds(0.5f);
  // The half second already waited is kept, so the tick comes after 0.5 + 0.5 s. A restarted wait
  // would leave the count at 100.
  worker->schedule<&Worker::tick>(1);
  seconds(0.5f);
  EXPECT_EQ(worker->ticks, 101);
  EXPECT_NEAR(worker->lastInterval, 1, 0.001);

  worker->unschedule<&Worker::tick>();
  seconds(2);
  EXPECT_EQ(worker->ticks, 101);
}

TEST_F(SchedulerTest, AOneShotTimerSurvivesStopAllActionsAndMayRearmItself) {
  worker->onTick = [this] {
    if (worker->ticks < 3) worker->scheduleOnce<&Worker::tick>(0.5f);
  };
  // Called by hand to arm the timer without counting a tick. Ticks then fall at 0.5, 1 and 1.5 s,
  // and the third does not rearm.
  worker->onTick();
  worker->stopAllActions();
  seconds(1);
  EXPECT_EQ(worker->ticks, 2);
  seconds(2);
  EXPECT_EQ(worker->ticks, 3);
}

TEST_F(SchedulerTest, RemovingANodeCancelsItsWorkButMovingItDoesNot) {
  Node* child = Node::create();
  worker->addChild(child);
  child->run(sequence(delay(1), call(note('a'))));
  child->after(1, note('t'));
  child->listenForKeys({.pressed = [this](Key) { log += 'k'; }});
  seconds(0.5f);
  // Moves the whole branch halfway through the child's waits; both must end after the other half
  // second, not start again.
  worker->moveToParent(add(Node::create()), 0);
  seconds(0.5f);
  press(Key::Space);
  EXPECT_EQ(log, "atk");

  child->run(call(note('x')));
  child->after(0, note('y'));
  worker->removeFromParent();
  // Back in the scene before a frame has passed, yet x and y stay away: removal cancels work
  // rather than pausing it.
  add(worker.get());
  frames(2);
  EXPECT_EQ(log, "atk");
}

TEST_F(SchedulerTest, AnyCallbackMayRemoveItsNodeAndReplaceTheScene) {
  using Leave = std::function<void()>;
  const std::function<void(Worker*, Leave)> ways[] = {
      [](Worker* node, Leave leave) { node->run(forever(call(leave))); },
      [](Worker* node, Leave leave) { node->onUpdate = leave, node->setUpdating(true); },
      [](Worker* node, Leave leave) { node->onTick = leave, node->schedule<&Worker::tick>(); },
      [](Worker* node, Leave leave) { node->listenForKeys({.pressed = [leave](Key) { leave(); }}); },
      [](Worker* node, Leave leave) {
        // Both phases leave, but the log gets one character per way, so `ended` must not follow
        // once `began` has removed the node.
        node->listenForTouches({.began = [leave](const Touch&) { return leave(), true; },
                                .ended = [leave](const Touch&) { leave(); }});
      }};
  for (const auto& way : ways) {
    const Weak<Scene> before = scene();
    const Weak<Worker> node = add(make<Worker>());
    way(node, [&] {
      node->removeFromParent();
      director().replaceScene(Scene::create());
      // A dot means that the scene was still current and the node still alive inside the callback
      // that gave them up.
      log += scene() == before && node ? '.' : '!';
    });
    press(Key::Space);
    tap({1, 1});
    EXPECT_FALSE(node);
    EXPECT_FALSE(before);
  }
  EXPECT_EQ(log, ".....");
}

TEST_F(SchedulerTest, TasksFromOtherThreadsRunInTheNextAnimatedFrame) {
  // The task for b is posted while a runs, so it must wait for the frame after; otherwise a task
  // that posts itself would never let the frame end.
  std::thread([this] { post([this] { log += 'a', post(note('b')); }); }).join();
  director().stopAnimation();
  frames();
  EXPECT_EQ(log, "");
  director().startAnimation();
  frames();
  EXPECT_EQ(log, "a");
  frames();
  EXPECT_EQ(log, "ab");
}

TEST_F(SchedulerTest, ANewLaunchStartsAfresh) {
  static PerLaunch<int> counter{5};
  ++*counter;
  const float firstDraw = randomSource().unit();
  post(note('x'));
  // Gives up the fixture's hold on a node of the old launch before the restart.
  worker = nullptr;
  restart();
  EXPECT_EQ(*counter, 5);
  EXPECT_EQ(randomSource().unit(), firstDraw);
  EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace engine
