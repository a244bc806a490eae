/*
 * Steers the hero by keys and taps, and judges each move by the state of the game. Most moves hand
 * `surviveUntil` a condition that is asked again as frames go by, and that may steer before it
 * answers. Keys stay held from one call to the next until something releases them, so a move
 * starts with whatever the last one left pressed. Walkthroughs register themselves in one sorted
 * list.
 */
#include "support/StagePilot.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/overlays/RestartLayer.h"
#include "game/overlays/WinLayer.h"
#include "game/widgets/BadTransitionLayer.h"
#include "game/widgets/MyButton.h"

namespace game {
namespace {

constexpr float kLongRun = 30;
constexpr float kPopSeconds = 0.5f;

// Registrations are static objects, set up in no fixed order between source files; a list inside a
// function is made at its first use, whichever comes first.
std::vector<Walkthrough>& walkthroughs() {
  static std::vector<Walkthrough> list;
  return list;
}

}  // namespace

StagePilot::StagePilot(PilotOptions options, Caller caller) : Pilot(std::move(options), caller) {}

StagePilot::StagePilot(StageIndex stage, PilotOptions options, Caller caller)
    : Pilot(std::move(options), caller) {
  // Held weakly, since the change of scene may destroy it. If the same scene still runs after the
  // frame, or one that is no stage, the stage did not open.
  const Weak<Scene> opening = scene();
  StageMap::gotoStage(stage.big, stage.small);
  frames();
  if (!stageScene() || scene() == opening) fail("there is no such stage", caller);
}

// Releases before it holds, so that both arrows are not down together. `None` releases both.
void StagePilot::steer(eDirection direction) {
  if (direction != eDirection::Left) release(Key::Left);
  if (direction != eDirection::Right) release(Key::Right);
  if (direction != eDirection::None) hold(direction == eDirection::Left ? Key::Left : Key::Right);
}

// The hero is checked before `condition` is asked, so conditions may use `hero()` without a test
// of their own. His loss or death also ends the wait, and the checks below turn it into a failure.
void StagePilot::surviveUntil(const Condition& condition, float limit, Caller caller) {
  // A stage that lacks a piece is left for stage select.
  until([&] { return !hero() || hero()->isDead || condition(); }, limit, caller);
  if (!hero()) fail("the stage has gone", caller);
  if (hero()->isDead) fail("the hero died", caller);
}

void StagePilot::runRightUntil(float x, Caller caller) {
  steer(eDirection::Right);
  surviveUntil([&] { return hero()->x() >= x; }, kLongRun, caller);
}

void StagePilot::runLeftUntil(float x, Caller caller) {
  steer(eDirection::Left);
  surviveUntil([&] { return hero()->x() <= x; }, kLongRun, caller);
}

void StagePilot::walkTo(float x, Caller caller) {
  surviveUntil([&] { return steerFor(x); }, kLongRun, caller);
  // The last steering let go of the arrows; this frame lets the game notice.
  frames();
}

bool StagePilot::steerFor(float x) {
  // A key takes a frame to tell, in which he goes on as he is going.
  const float gap = x - hero()->x() - tiles(hero()->getSpeed().x) / kFramesPerSecond;
  // If a walking step is 4 px, the band is 2.4 px to either side. For x = 100, a hero at 95 moving
  // right by 4 has a gap of 100 - 95 - 4 = 1, so the key is let go now. The factor must stay above
  // one half, or a full step could leap over the band and he would turn back and forth.
  const bool isThere = std::abs(gap) <= 0.6f * tiles(hero()->walkSpeed) / kFramesPerSecond;
  steer(isThere ? eDirection::None : gap < 0 ? eDirection::Left : eDirection::Right);
  return isThere;
}

// Steers before it asks `done`, and leaves the arrow as the last steering set it.
void StagePilot::keepPaceWith(const Node* node, const Condition& done, float lead, Caller caller) {
  const auto steering = [&] {
    steerFor(node->x() + lead);
    return done();
  };
  surviveUntil(steering, 20, caller);
}

void StagePilot::jump(Caller caller) {
  land(caller);
  tapJump();
}

// The frame in between matters: without it the key would be up again before the game ran.
void StagePilot::tapJump() {
  hold(Key::Space);
  frames();
  release(Key::Space);
}

void StagePilot::land(Caller caller) {
  surviveUntil([&] { return isStanding(); }, 10, caller);
}

// The arrow is set before the jump key, so that he takes off already steering for `x`.
void StagePilot::jumpTo(float x, Caller caller) {
  land(caller);
  steerFor(x);
  tapJump();
  dropTo(x, caller);
}

void StagePilot::dropTo(float x, Caller caller) {
  // The inner lambda copies `standing`, a parameter that is gone by the time the wait calls it.
  const auto steeringUntilStanding = [&](bool standing) {
    return [this, x, standing] {
      steerFor(x);
      return isStanding() == standing;
    };
  };
  // He must first be seen off the ground. Otherwise a hero who has not yet left his ledge would
  // count as landed at once.
  surviveUntil(steeringUntilStanding(false), 10, caller);
  surviveUntil(steeringUntilStanding(true), 10, caller);
  steer(eDirection::None);
}

void StagePilot::flyTo(Vec2 point, Caller caller) {
  constexpr float kSpentFlap = 5;
  surviveUntil(
      [&] {
        const bool isLow = hero()->y() < point.y;
        // Space is let go while he still rises at 5 or faster, so each flap is a fresh press:
        // below the point, a speed of 8 releases the key and 4 presses it.
        const bool flaps = isLow && hero()->getSpeed().y < kSpentFlap;
        flaps ? hold(Key::Space) : release(Key::Space);
        // `steerFor` comes first in the test, so he is steered even while he is too low.
        return steerFor(point.x) && !isLow;
      },
      kLongRun, caller);
}

void StagePilot::awaitCurtain(Caller caller) {
  if (find<BadTransitionLayer>()) {
    const std::vector<Node*> shown = pictures("Transition_circle_rotate.png");
    // The curtain can go while the faces are poked, when the stage strikes at once.
    for (const Weak<const Node>& face : std::vector<Weak<const Node>>(shown.begin(), shown.end())) {
      seconds(kPopSeconds);
      if (face) tap(face.get(), caller);
    }
  }
  until([&] { return stageScene() && !stageScene()->getTransitionLayer(); }, 5, caller);
}

void StagePilot::awaitFirstSight(Caller caller) {
  constexpr float kViewOfTheStart = 600;
  const auto inSight = [&] {
    // A curtain that is not found counts as cleared; one that is must have moved to 600 or further
    // right.
    const Node* curtain = picture("Transition_bkg_1.png");
    return stageScene() && (!curtain || curtain->box().x >= kViewOfTheStart);
  };
  until(inSight, 5, caller);
}

void StagePilot::continueDialog(Caller caller) {
  until([&] { return picture("PromptBtn_black_bottom.png"); }, kLongRun, caller);
  tap(visibleSize().middle(), caller);
}

void StagePilot::awaitWin(float limit, Caller caller) {
  awaitResult(limit, caller);
  if (!isWinShowing()) fail("the stage was lost", caller);
}

void StagePilot::awaitFail(float limit, Caller caller) {
  awaitResult(limit, caller);
  if (!isFailShowing()) fail("the stage was won", caller);
}

// Ends on either result, so that the callers can fail at once on the wrong one instead of running
// out of time.
void StagePilot::awaitResult(float limit, Caller caller) {
  until([&] { return isWinShowing() || isFailShowing(); }, limit, caller);
  director().input().releaseAll();
  seconds(kPopSeconds);
}

void StagePilot::restart(Caller caller) {
  awaitFail(20, caller);
  tap(stageScene()->getRestartLayer()->getMainBtn(), caller);
}

// Needs a running stage scene. A layer that does not exist yet counts as not showing.
bool StagePilot::isWinShowing() const {
  return stageScene()->getWinLayer() && stageScene()->getWinLayer()->isShowing();
}

bool StagePilot::isFailShowing() const {
  return stageScene()->getRestartLayer() && stageScene()->getRestartLayer()->isShowing();
}

// Without a hero there is no place or footing to tell, and `isStanding` would have nothing to
// read.
std::string StagePilot::situation() const {
  if (!hero()) return Pilot::situation();
  return fmt::format("{}; hero at ({:.1f}, {:.1f}), {}{}", Pilot::situation(), hero()->x(), hero()->y(),
                     isStanding() ? "standing" : "in the air", hero()->isDead ? ", dead" : "");
}

Walkthrough::Registration::Registration(StageIndex stage, void (*play)(StagePilot&)) {
  auto& list = walkthroughs();
  // Keeps the list sorted however the registrations come: 1-2 goes between 1-1 and 1-3. Two for
  // the same stage stay in the order they were added.
  list.insert(std::ranges::upper_bound(list, stage, {}, &Walkthrough::stage), {stage, play});
}

const std::vector<Walkthrough>& Walkthrough::all() {
  return walkthroughs();
}

std::string Walkthrough::name() const {
  return fmt::format("Stage{}_{}", stage.big, stage.small);
}

}  // namespace game
