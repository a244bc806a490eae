/*
 * Checks line breaking, measuring, kerning and the handling of characters that fonts lack. Layouts
 * are made directly for the breaking rules and through labels for sizes and font fallback, with
 * the assets' list of missing characters showing whether a fallback was found.
 */
#include "engine/storage/Assets.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using TextTest = EngineFixture;
using Lines = std::vector<std::u32string>;

TextLayout layOut(std::string_view text, float wrapWidth = 0) {
  const TextLayout::Span span{text, 22, kWhite};
  return TextLayout({&span, 1}, "", wrapWidth);
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
  // `roomFor` is a sample whose measured width becomes the wrap width, so the cases need no font
  // metrics. A closing line break yields an empty last line.
  const struct {
    const char* text;
    const char* roomFor;
    Lines lines;
  } cases[] = {
      {"one two three", "one two th", {U"one two", U"three"}},
      {"one two   three", "one two", {U"one two", U"three"}},
      {"one\n\ntwo\n", "one two", {U"one", U"", U"two", U""}},
      {"a well-known trap", "a well-kno", {U"a well-", U"known", U"trap"}},
      {"go 0000000000", "0000", {U"go", U"0000", U"0000", U"00"}},
      {"WW", "i", {U"W", U"W"}},
      {"小心脚下的陷阱", "小心脚", {U"小心脚", U"下的陷", U"阱"}},
      {"小心脚，下面！", "小心脚", {U"小心", U"脚，下", U"面！"}},
      {"他说「你好」", "他说「", {U"他说", U"「你", U"好」"}},
      {"你的IQ是250", "你的I", {U"你的", U"IQ是", U"250"}},
  };
  for (const auto& [text, roomFor, lines] : cases) {
    // One point of slack keeps rounding from pushing out the last character that should fit.
    EXPECT_EQ(layOut(text, layOut(roomFor).size().width + 1).lines(), lines) << text;
  }
}

TEST_F(TextTest, ABoxShrunkToTheTextBreaksTheSameLines) {
  for (const char* text : {"Avast! You were told: never, EVER trust a friendly-looking brick. ",
                           "国王说：“别过来……再过来，我就要 run away 了！”"}) {
    for (float width = 30; width < 400; width += 3.3f) {
      const TextLayout wide = layOut(text, width);
      EXPECT_LE(wide.size().width, width);
      // Wrapping at the measured width itself must not break earlier, as it would if measuring
      // rounded down.
      EXPECT_EQ(layOut(text, wide.size().width).lines(), wide.lines()) << width;
    }
  }
}

TEST_F(TextTest, ALabelMeasuresItsBoxOrElseItsText) {
  Label* label = Label::create("", 22, "Arial Bold");
  EXPECT_EQ(label->size(), Size());
  label->setText("Hello");
  EXPECT_EQ(label->height(), 26);
  label->setText("你好你好你好");
  // Six characters of 22 points make 132. In a box of 100, four fit (88), which gives two lines of
  // 26; the box sets the width and the text the height.
  EXPECT_EQ(label->size(), Size(132, 26));
  label->setWrapBox({100, 0});
  EXPECT_EQ(label->size(), Size(100, 52));
  EXPECT_EQ(label->textSize(), Size(88, 52));
  EXPECT_TRUE(assets().missing().empty());
}

TEST_F(TextTest, PairsAreKerned) {
  // Both texts have the same letters, so the difference comes from the pairs alone.
  EXPECT_LT(layOut("AVAVAVAV").size().width, layOut("AAAAVVVV").size().width - 2);
}

TEST_F(TextTest, OnlyACharacterThatNoFontHasIsMissingAndBadBytesDoNoHarm) {
  EXPECT_GT(Label::create("第1关", 20, "AgencyFB-Bold.ttf")->width(), 40);
  EXPECT_TRUE(assets().missing().empty());
  Label::create("\U00013000", 20);
  EXPECT_EQ(assets().missing().size(), 1U);
  // Split so that the b is not read as a third hex digit. The stray byte counts as one character
  // and so does the cut-off sequence: a, bad, b, bad.
  EXPECT_EQ(Label::create("a\xff"
                          "b\xe4\xbd",
                          20)
                ->characterCount(),
            4);
}

}  // namespace
}  // namespace engine
