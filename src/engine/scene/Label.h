#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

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
  /// Zero leaves a side free. Text that is taller than the box reaches beyond it.
  Size wrapBox() const { return wrapBox_; }
  void setWrapBox(Size box);
  HAlign hAlign() const { return hAlign_; }
  VAlign vAlign() const { return vAlign_; }
  void setAlignment(HAlign horizontal, VAlign vertical);

  /// The longest line by the height of all lines. A wrap box of this size breaks the lines as they are now.
  Size textSize() const { return layout_.size(); }

  /// Draws only the first `count` characters, each where it stands in the whole text. `setText` shows all.
  void setShownCount(int count) { shownCount_ = count; }
  int shownCount() const { return std::clamp(shownCount_, 0, characterCount()); }
  int characterCount() const { return layout_.characterCount(); }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  void layOut();

  std::string text_;
  std::string font_;
  TextLayout layout_;
  int shownCount_ = 0;
  float fontSize_ = 12;
  Size wrapBox_;
  HAlign hAlign_ = HAlign::Left;
  VAlign vAlign_ = VAlign::Top;
};

}  // namespace engine
