#pragma once

#include <gtest/gtest.h>

#include "game/services/AchievementManager.h"
#include "support/StagePilot.h"

// The tests that every stage fills with rows of its own.

namespace game {

/// A short cut for trap tests; no walkthrough may take it. `corner` is the hero's left-bottom one.
void placeHero(StagePilot& pilot, Vec2 corner);

/// The ways into most traps.
inline void runRight(StagePilot& pilot) {
  pilot.steer(eDirection::Right);
}

inline void runLeft(StagePilot& pilot) {
  pilot.steer(eDirection::Left);
}

/// When a test begins to play: once the curtain has gone, or at `awaitFirstSight`.
enum class Start { Calm, Hurried };

/// A way to fail a stage.
struct Trap {
  std::string name;
  StageIndex stage;
  /// Where the hero is put once the curtain has gone; he stays at the start if this is left out.
  std::optional<Vec2> from{};
  /// Walks into the trap, and may check what happens on the way.
  std::function<void(StagePilot&)> spring{};
  /// A picture that shows, or a sound that has played, when this trap and no other has ended the attempt.
  std::string evidence;
  Start start = Start::Calm;
};

/// A checkpoint, and the proof that the stage can still be won from it.
struct Checkpoint {
  std::string name;
  StageIndex stage;
  /// Where the hero is put to pass it.
  Vec2 sensor;
  /// His left-bottom corner after the restart.
  Vec2 respawn;
  /// Plays on to the win screen, by input alone.
  std::function<void(StagePilot&)> playOn;
  Start start = Start::Calm;
};

class TrapTest : public testing::TestWithParam<Trap> {};
class CheckpointTest : public testing::TestWithParam<Checkpoint> {};

inline void PrintTo(const Trap& trap, std::ostream* out) {
  *out << trap.name;
}
inline void PrintTo(const Checkpoint& checkpoint, std::ostream* out) {
  *out << checkpoint.name;
}

/// Makes each row of an array a test: `STAGE_TABLE(Stage1_1, TrapTest, kTraps);`.
#define STAGE_TABLE(stage, suite, rows) \
  INSTANTIATE_TEST_SUITE_P(stage, suite, testing::ValuesIn(rows), testing::PrintToStringParamName())

}  // namespace game
