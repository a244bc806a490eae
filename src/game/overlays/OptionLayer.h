#pragma once

#include <array>

#include "game/widgets/IconButton.h"

namespace game {

class TalkBox;

/// The bar at the top of every stage: back and sound on the left, the hint button on the right.
class OptionLayer : public Layer {
 public:
  static OptionLayer* create() { return make<OptionLayer>(); }
  bool init() override;

  MyButton* getBackBtn() const { return backBtn_; }
  MyButton* getSpeakerBtn() const { return speakerBtn_; }
  IconButton* getPromptBtn() const { return promptBtn_; }

  /// Where `button` stands now, in the coordinates of `space` (the world's for null).
  static Rect getBoxIn(const Node* space, const Node* button);
  /// How high the top of `thing`, a rectangle in the coordinates of `space`, may reach and stay `gap` clear
  /// below each of the bar's buttons that it would otherwise meet, wherever those stand now: a button dragged
  /// away from it pushes nothing. Infinity where it meets none.
  float getCeilingIn(const Node* space, const Rect& thing, float gap) const;
  /// Moves a usual bubble, set beside `speaker` (a box in the bubble's parent's space), to where it stands
  /// `gap` clear of each of the bar's buttons, wherever those stand now, and whole on the screen: see
  /// `TalkBox::standClear`.
  void makeWayFor(TalkBox* bubble, const Rect& speaker, float gap) const;

  void setBackClickedCallback(MyButton::ClickedFunc function);
  void setPromptClickedCallback(MyButton::ClickedFunc function) { promptClicked_ = std::move(function); }
  /// Replaces the hint button with a new one.
  void setPromptBtnText(std::string_view text);

 private:
  std::array<Rect, 3> getButtonBoxesIn(const Node* space) const;
  MyButton* addSquareButton(std::string_view icon);
  void initPromptBtn(std::string_view text);
  void speakerClicked();
  void touchPromptButton(TouchPhase phase);

  Ref<MyButton> backBtn_;
  Ref<MyButton> speakerBtn_;
  Ref<IconButton> promptBtn_;
  MyButton::ClickedFunc promptClicked_;
};

}  // namespace game
