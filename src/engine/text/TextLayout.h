#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;
class Typeface;

enum class HAlign { Left, Center };
enum class VAlign { Top, Center };

/// Whether the font for Chinese loads. Without it, Chinese text is blank.
bool canSetChinese();

/// Text broken into lines, with a place for every character. It is the same at every screen density.
class TextLayout {
 public:
  struct Span {
    std::string_view text;  ///< UTF-8.
    float fontSize = 0;
    Color color;
  };

  /// Where in a node the text goes.
  struct Placement {
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
  };

  TextLayout() = default;
  /// `font` is a font file among the assets; any other name gives the game's text font. A `wrapWidth` of zero
  /// breaks lines only at line feeds. Characters that no font has are noted as missing.
  TextLayout(std::span<const Span> spans, std::string_view font, float wrapWidth);

  /// The longest line by the height of all lines.
  Size size() const { return size_; }
  int characterCount() const { return static_cast<int>(characters_.size()); }
  /// The characters of each line, without the spaces or the line feed at which it was broken.
  std::vector<std::u32string> lines() const;

  /// Draws the first `count` characters.
  void draw(Renderer& renderer, const Transform& toWorld, const Placement& placement, Color tint,
            int count) const;

 private:
  struct Character {
    char32_t code = 0;
    float fontSize = 0;
    Color color;
    std::shared_ptr<Typeface> typeface;  // Null if nothing is drawn.
    unsigned glyph = 0;
    float x = 0;  // As if the text were one long line.
    float advance = 0;
  };

  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
    float baseline = 0;  // Below the top of the text.
  };

  class Font;

  void append(const Span& span, const Font& font);
  void breakLines(float wrapWidth);
  void breakParagraph(int begin, int end, float wrapWidth);
  int lineEnd(int begin, int end, float wrapWidth) const;
  void addLine(int begin, int end);
  float widthOf(int begin, int end) const;

  std::vector<Character> characters_;
  std::vector<Line> lines_;
  Size size_;
};

}  // namespace engine
