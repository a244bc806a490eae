/*
 * Turns UTF-8 spans into characters placed on one endless line, cuts that line into lines by
 * index, and draws them into a box. Breaking starts once all spans are appended, because a word or
 * a paragraph may run across spans. Lines hold index ranges into the shared character list, and a
 * character's place within its line is its `x` less that of the line's first character.
 */
#include "engine/text/TextLayout.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Assets.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr std::string_view kTextFont = "Text-Latin.otf";
constexpr std::string_view kFallbackFont = "Text-Chinese.ttf";
// Both fonts have these, but Chinese sets them wider or higher.
constexpr std::u32string_view kSharedPunctuation = U"…—“”·";

// In font sizes, and the same for every typeface, so that a box fits its text in any language.
constexpr float kLineHeight = 1.17f;
constexpr float kBaselineBelowMiddle = 0.34f;

// Malformed bytes become U+FFFD first, because `utf8to32` throws on invalid input.
std::u32string decode(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string codes;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(codes));
  return codes;
}

void noteMissingGlyph(char32_t code) {
  std::string what = "the glyph for ";
  utf8::append(code, std::back_inserter(what));
  assets().noteMissing(what);
}

/// The part of the spare room that goes before the text.
template <class Align>
float leadingShare(Align align) {
  // Relies on the order of both alignment enums: Left and Top are 0 and give 0, Center is 1 and
  // gives a half.
  return static_cast<float>(align) / 2;
}

}  // namespace

/// A typeface with the Chinese one behind it, which is opened only when a text needs it.
class TextLayout::Font {
 public:
  explicit Font(std::string_view name) {
    if (name.ends_with(".ttf") || name.ends_with(".otf")) main_ = assets().typeface(name);
    if (!main_) main_ = assets().typeface(kTextFont);
  }

  std::shared_ptr<Typeface> typefaceFor(char32_t code, bool inChineseText) const {
    // A line feed or other control character gets no glyph and no advance, and is not noted as
    // missing. It still keeps its index in the character list.
    if (code < U' ') return nullptr;
    const bool skipsMain = inChineseText && kSharedPunctuation.find(code) != std::u32string_view::npos;
    if (!skipsMain && main_ && main_->find(code).glyph != 0) return main_;
    if (auto fallback = assets().typeface(kFallbackFont); fallback && fallback->find(code).glyph != 0) {
      return fallback;
    }
    noteMissingGlyph(code);
    return nullptr;
  }

  float kerning(const Character& left, const Character& right) const {
    // Kerning is looked up within the main typeface alone. Where two sizes meet, the left
    // character's size scales it.
    if (!main_ || left.typeface != main_ || right.typeface != main_) return 0;
    return main_->kerning(left.code, right.code) * left.fontSize;
  }

 private:
  std::shared_ptr<Typeface> main_;
};

bool canSetChinese() {
  return assets().typeface(kFallbackFont) != nullptr;
}

TextLayout::TextLayout(std::span<const Span> spans, std::string_view font, float wrapWidth) {
  if (std::ranges::all_of(spans, &std::string_view::empty, &Span::text)) return;
  const Font typefaces(font);
  for (const Span& span : spans) append(span, typefaces);
  // With an infinite width no line overflows, so line feeds alone break the text.
  breakLines(wrapWidth > 0 ? wrapWidth : INFINITY);
}

void TextLayout::append(const Span& span, const Font& font) {
  const std::u32string codes = decode(span.text);
  // Decided for each span by itself: one Chinese character in a span sends all the shared
  // punctuation of that span to the Chinese font.
  const bool isChineseText = std::ranges::any_of(codes, isChinese);
  for (const char32_t code : codes) {
    Character next{code, span.fontSize, span.color, font.typefaceFor(code, isChineseText)};
    if (next.typeface) {
      const Typeface::Character found = next.typeface->find(code);
      next.glyph = found.glyph;
      next.advance = found.advance * span.fontSize;
    }
    if (!characters_.empty()) {
      const Character& last = characters_.back();
      next.x = last.x + last.advance + font.kerning(last, next);
    }
    characters_.push_back(std::move(next));
  }
}

void TextLayout::breakLines(float wrapWidth) {
  int begin = 0;
  // Runs one step past the last character to close the final paragraph, which has no line feed of
  // its own. "a\n" thus gives two lines, the second empty.
  for (int end = 0; end <= characterCount(); ++end) {
    if (end < characterCount() && characters_[end].code != U'\n') continue;
    breakParagraph(begin, end, wrapWidth);
    begin = end + 1;
  }
  // A single character wider than the wrap width still gets a line, so the reported width is held
  // to the limit.
  size_.width = std::min(std::ceil(size_.width), wrapWidth);
}

void TextLayout::breakParagraph(int begin, int end, float wrapWidth) {
  // The body runs once even for an empty paragraph, so that a blank line takes up height.
  do {
    const int next = lineEnd(begin, end, wrapWidth);
    int last = next;
    // Spaces at a wrap, or those that push the last line over the width, are dropped from the
    // line. Spaces that fit at the end of a paragraph stay and count towards its width.
    const bool spacesHang = next < end || widthOf(begin, next) > wrapWidth;
    while (spacesHang && last > begin && characters_[last - 1].code == U' ') --last;
    addLine(begin, last);
    begin = next;
  } while (begin < end);
}

// Returns the index at which the next line begins, which is past `begin` whenever the range is not
// empty, so the caller's loop moves on. With characters 10 wide and a wrap width of 40, "ab cd"
// overflows at d (50) and breaks at the last chance, index 3, before c. A word with no chance in
// it is cut where it overflows.
int TextLayout::lineEnd(int begin, int end, float wrapWidth) const {
  int lastChance = begin;
  for (int i = begin + 1; i < end; ++i) {
    const char32_t code = characters_[i].code;
    if (mayBreakBetween(characters_[i - 1].code, code)) lastChance = i;
    if (code != U' ' && widthOf(begin, i + 1) > wrapWidth) return lastChance > begin ? lastChance : i;
  }
  return end;
}

void TextLayout::addLine(int begin, int end) {
  // An empty line takes its size from the line feed that ends it or, at the end of the text, from
  // the last character.
  float fontSize = characters_[std::min(begin, characterCount() - 1)].fontSize;
  for (int i = begin; i < end; ++i) fontSize = std::max(fontSize, characters_[i].fontSize);
  const float height = std::round(fontSize * kLineHeight);
  const float width = widthOf(begin, end);
  // Uses the height of the lines above, so it comes before `size_` grows. At font size 20 a first
  // line is 23 high (23.4 rounded) and its baseline lies 11.5 + 6.8 = 18.3 below the top.
  lines_.push_back({begin, end, width, size_.height + height / 2 + fontSize * kBaselineBelowMiddle});
  size_ = {std::max(size_.width, width), size_.height + height};
}

float TextLayout::widthOf(int begin, int end) const {
  // Kerning against the character before `begin` is part of that `x`, and so drops out of the
  // difference.
  return begin < end ? characters_[end - 1].x + characters_[end - 1].advance - characters_[begin].x : 0;
}

std::vector<std::u32string> TextLayout::lines() const {
  std::vector<std::u32string> texts;
  for (const Line& line : lines_) {
    std::u32string& text = texts.emplace_back();
    for (int i = line.begin; i < line.end; ++i) text += characters_[i].code;
  }
  return texts;
}

void TextLayout::draw(Renderer& renderer, const Transform& toWorld, const Placement& placement, Color tint,
                      int count) const {
  // Measured upwards from the bottom of the box: text 40 high, centred in a box of 100, has its
  // top at 70.
  const float top =
      placement.box.height - (placement.box.height - size_.height) * leadingShare(placement.vertical);
  for (const Line& line : lines_) {
    const float left = (placement.box.width - line.width) * leadingShare(placement.horizontal);
    // `count` is compared with indexes into the whole text, so line feeds and dropped spaces count
    // too.
    for (int i = line.begin; i < std::min(line.end, count); ++i) {
      const Character& character = characters_[i];
      if (!character.typeface) continue;
      renderer.drawGlyph(toWorld, {left + character.x - characters_[line.begin].x, top - line.baseline},
                         {character.typeface.get(), character.glyph, character.fontSize},
                         character.color * tint);
    }
  }
}

}  // namespace engine
