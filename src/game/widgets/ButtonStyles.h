#pragma once

#include "game/widgets/MyButton.h"

// The kinds of button that recur all over the game.

namespace game {

inline constexpr std::string_view kBarButtonPicture = "OptionLayer_btn_2.png";
inline constexpr Rect kBarButtonInsets{14, 14, 83, 16};
inline constexpr float kBarButtonHeight = 42;
inline constexpr Rect kDialogButtonInsets{14, 14, 41, 19};
inline constexpr float kMinDialogButtonWidth = 100;

/// A big button astride the bottom edge of `panel`, centred at `x`. It keeps its picture's width.
MyButton* addFrameButton(Node* panel, std::string_view title, float x, std::function<void()> clicked,
                         int z = 6);

/// The stretchy button of dialogs, 50 high.
MyButton* makeDialogButton(std::string_view title, float width);
/// How wide a dialog button must be to hold `title`; never under the minimum.
float dialogButtonWidth(std::string_view title);

/// The 86 by 42 button for a corner of the screen ("Skip", say). A long title widens it.
MyButton* makeSmallButton(std::string_view title, std::function<void()> clicked);

/// A stage's own button, in the corner where other stages have the jump button.
MyButton* addActionButton(Node* layer, std::string_view picture, int z);

/// A page-turning arrow with nowhere to go is dim, and takes no touches.
void setArrowUsable(MyButton* arrow, bool usable);

}  // namespace game
