#pragma once

#include <optional>

#include "game/widgets/IconButton.h"

namespace game {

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
  /// The boxes of the buttons that `thing` would meet, as for `getCeilingIn`, joined into one, with the gap
  /// below them; null where it meets none.
  std::optional<Rect> getButtonsInTheWayIn(const Node* space, const Rect& thing, float gap) const;

  void setBackClickedCallback(MyButton::ClickedFunc function);
  void setPromptClickedCallback(MyButton::ClickedFunc function) { promptClicked_ = std::move(function); }
  /// Replaces the hint button with a new one.
  void setPromptBtnText(std::string_view text);

 private:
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
