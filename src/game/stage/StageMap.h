#pragma once

#include <compare>
#include <string>

namespace game {

/// A stage by its chapter and its number in the chapter, both from 1. Later stages compare greater.
struct StageIndex {
  int big = 1;
  int small = 1;

  auto operator<=>(const StageIndex&) const = default;
};

/// How the title scene opens.
enum class StartupMode { WithIntro = 0, Plain = 1, StageSelect = 2 };

/// Every change of scene goes through here. The new scene is built at once, and takes over at the next frame.
class StageMap {
 public:
  static StageMap* sharedInstance();

  static std::string makeStageName(int big, int small);
  /// A stage that is not registered does nothing. One that lacks a piece, because a file that it needs does
  /// not load, is not opened: `leaveForDamagedFiles` instead.
  static void gotoStage(int big, int small) { gotoStageInner(big, small); }
  static void gotoStageInner(int big, int small);
  /// After the last stage comes the ending.
  static void gotoNextStageWithCurrentIndex(int big, int small);
  /// After the last stage, this is the first of a chapter that does not exist.
  static StageIndex getNextStageIndexWithCurrent(int big, int small);

  /// The saved progress.
  static StageIndex furthestUnlockedStage();
  static bool isStageTouchable(int big, int small);

  static void gotoStartup(StartupMode mode);
  /// `byClick`: from stage select, rather than at the first launch. It is not opened if it lacks a piece.
  static void gotoPrologue(bool byClick);
  static void gotoDiffucultySelectScene();
  static void gotoEndStage();
  /// For a stage or prologue that cannot be played as it is made: to stage select, or to stay there, with the
  /// dialog that says why.
  static void leaveForDamagedFiles();
};

}  // namespace game
