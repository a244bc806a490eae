#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text, placed by its centre and white until coloured. Its size is always up to date: that of the
/// wrap box where the box gives one, and otherwise that of the text. An empty text measures nothing.
class Label : public Node {
 public:
  static Label* create(std::string_view text, float fontSize, std::string_view font = {});
  Label();

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  /// A font file among the assets; any other name gives the game's text font.
  void setFont(std::string_view font);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  /// Text wraps at the width, between words, between Chinese characters, or inside a word that is too long.
  /// Zero leaves a side free.
  Size wrapBox() const { return wrapBox_; }
  void setWrapBox(Size box);
  HAlign hAlign() const { return hAlign_; }
  VAlign vAlign() const { return vAlign_; }
  void setAlignment(HAlign horizontal, VAlign vertical);

  /// The longest line by the height of all lines. A wrap box of this size breaks the lines as they are now.
  Size textSize() const;

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  std::string text_;
  float fontSize_ = 12;
  Size wrapBox_;
  HAlign hAlign_ = HAlign::Left;
  VAlign vAlign_ = VAlign::Top;
};

}  // namespace engine
