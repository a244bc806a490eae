#pragma once

#include "support/StagePilot.h"

// The ways through the menus, by input alone.

namespace game::front_end {

/// Waits for the title scene, and for its start button to hang where it can be pressed.
void awaitTitle(Pilot& pilot);
/// Waits for the title, and taps its start button.
void pressStart(Pilot& pilot);
/// Waits until the text of `key` is on the screen, and taps it.
void tapText(Pilot& pilot, std::string_view key);
/// On a store where start was never pressed: from the title, through the choice of difficulty, into stage
/// 1-1.
void playFromTitleToFirstStage(StagePilot& pilot);

/// Waits for stage select to settle, and turns to that page; the prologue's is 0.
void turnToPage(Pilot& pilot, int page);
/// The box of a stage, locked or not, on any page.
Node* stageBox(Pilot& pilot, StageIndex stage);
/// From stage select into an unlocked stage.
void selectStage(StagePilot& pilot, StageIndex stage);

/// Waits for the ending, reads it to its last word, and goes back to the title.
void playEnding(Pilot& pilot);

}  // namespace game::front_end
