#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/scene/NineSlice.h"
#include "game/widgets/MyButton.h"

namespace game {

class MyLabelTTF;

/// The game's message box: a wrapped text above a row of buttons. Set the text, add the buttons, place it,
/// add it to a layer and `show` it.
class MyDialog : public NineSlice {
 public:
  static constexpr std::string_view kPicture = "MyDialog.png";
  static constexpr Rect kCapInsets{63, 60, 76, 19};

  /// Null if the picture does not load. An empty `image` means the usual one.
  static MyDialog* create(float width, std::string_view image = {});

  /// The font size of the first call holds for all later ones.
  void setContent(std::string_view text, float fontSize = 22);
  MyLabelTTF* getContentLabel() const { return contentLabel_; }
  /// A lone button grows with its title; several are 100 wide each.
  void addBtns(std::initializer_list<std::string_view> titles);
  /// Null if there is no such button.
  MyButton* getButton(std::size_t index) const;

  virtual float getCalcHeight() const;
  void adjustLayout();
  virtual void show();
  void hide();

  float minHeight = -1;

 protected:
  bool initFrame(float width, std::string_view image);
  virtual Vec2 getAdjustedContentLabelPosition() const;

 private:
  void adjustContentLabelPosition();
  float textHeight() const;
  void setButtonsAvailable(bool available);

  Ref<MyLabelTTF> contentLabel_;
  std::vector<Ref<MyButton>> buttons_;
};

}  // namespace game
