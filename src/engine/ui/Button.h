#pragma once

#include <array>
#include <optional>

#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"

namespace engine {

/// What happens to a press. It ends on the button, or is cancelled by a release anywhere else.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A push button with three pictures and a title, placed by its centre. One that is disabled, hidden or
/// inside a hidden ancestor neither takes nor swallows a touch.
class Button : public Node {
 public:
  enum class Look { Normal, Pressed, Disabled };
  using TouchHandler = std::function<void(Button*, TouchPhase)>;

  static Button* create() { return make<Button>(); }
  Button();

  void setPicture(Look look, std::string_view file);
  void setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled);
  NineSlice* picture(Look look) const { return pictures_[static_cast<int>(look)]; }
  /// Shows one picture until the next press or release.
  void showLook(Look look);
  Look look() const { return look_; }

  /// A button has the size of its normal picture, unless it stretches and has been given another.
  void setStretches(bool stretches);
  /// Turns stretching on, with the part of the pictures that stretches.
  void setCapInsets(Rect capInsets);
  /// Centres the title again.
  void setSize(Size size) override;

  Label* title() const { return title_; }
  void setTitle(std::string_view text) { title_->setText(text); }

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  void setSwallows(bool swallows) { listener_->swallows = swallows; }
  /// The area about the button's middle that takes touches, where that is larger than the button: a small
  /// picture gets a touch area that a thumb can hit. Nothing is drawn there.
  void setTouchSize(Size size) { touchSize_ = size; }
  /// Whether the pictures swell a little while the button is held.
  void setZoomsWhenPressed(bool zooms) { zooms_ = zooms; }
  /// Replaces the handler.
  void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }

  /// Whether a finger is holding the button.
  bool isHeld() const { return finger_.has_value(); }
  /// Cancels the press, if any; the rest of that touch is ignored.
  void cancelPress();

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  bool isUnder(Vec2 world) const;
  void finishPress(TouchPhase phase);
  void highlight(bool pressed);
  void notify(TouchPhase phase);
  void fit();

  std::array<Ref<NineSlice>, 3> pictures_;
  Ref<Label> title_;
  TouchListener* listener_ = nullptr;
  TouchHandler handler_;
  std::optional<Size> wantedSize_;
  Size touchSize_;
  std::optional<int> finger_;
  Look look_ = Look::Normal;
  bool stretches_ = false;
  bool enabled_ = true;
  bool touchEnabled_ = true;
  bool zooms_ = false;
};

}  // namespace engine
