#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Label.h"
#include "game/util/CooBase.h"

namespace game {

/// Tall figures, for counters.
inline constexpr std::string_view kNumeralFont = "AgencyFB-Bold.ttf";

/// The game's label: black until it is coloured.
class MyLabelTTF : public Label, public CooBase {
 public:
  /// `font` is a font file; any other name gives the text font. Zero `dimensions` mean no wrapping.
  static MyLabelTTF* create(std::string_view text, std::string_view font, float fontSize,
                            Size dimensions = {}, HAlign horizontal = HAlign::Center,
                            VAlign vertical = VAlign::Top);
  MyLabelTTF(std::string_view text, std::string_view font, float fontSize, Size dimensions = {},
             HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

  Vec2 getOrigin() const override { return position() - size().middle(); }
  Size getSize() const override { return size(); }
  void mySetPosition(Vec2 position) override { setPosition(position); }

  void setDimensions(Size dimensions) { setWrapBox(dimensions); }
  /// Called as soon as a touch begins on the label.
  void setTouchedFunc(std::function<void(MyLabelTTF*)> function);

 private:
  bool touchBegan(const Touch& touch);

  std::function<void(MyLabelTTF*)> touchedFunc_;
  bool isListening_ = false;
};

/// One line, just in front of `parent`.
MyLabelTTF* addLabel(Node* parent, std::string_view text, std::string_view font, float fontSize, Vec2 centre);

}  // namespace game
