#pragma once

#include "game/widgets/MyButton.h"

namespace game {

class GameObject;
class MyLabelTTF;

/// A button of the option bar's style, as wide as its icon and its label need.
class IconButton : public MyButton {
 public:
  /// The space between the icon and the label, and after the label.
  struct Spacing {
    float gap;
    float end;
  };
  static constexpr Spacing kWord{4, 11};
  static constexpr Spacing kCounter{6, 15};

  static IconButton* create(std::string_view icon, std::string_view text, Spacing spacing = kWord) {
    return make<IconButton>(icon, text, spacing);
  }
  IconButton(std::string_view icon, std::string_view text, Spacing spacing);

  GameObject* getIcon() const { return icon_; }
  /// Changing its text leaves the button's width alone.
  MyLabelTTF* getLabel() const { return label_; }
  /// Changes the text and fits the button to it, about its centre.
  void setLabelText(std::string_view text);

 private:
  Ref<GameObject> icon_;
  Ref<MyLabelTTF> label_;
  Spacing spacing_;
};

}  // namespace game
