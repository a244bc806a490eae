#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
  int left = 0;  ///< From the pen to the first column.
  int top = 0;   ///< From the baseline up to the top of the first row.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// A font file. It is read piece by piece as glyphs are needed. Distances are unhinted fractions of the font
/// size, so that a text is laid out alike on every screen.
class Typeface {
 public:
  struct Character {
    unsigned glyph = 0;  ///< 0 if the typeface lacks it.
    float advance = 0;
  };

  /// Null if the file is no scalable font, and then `whyNot`, when given, says why.
  static std::shared_ptr<Typeface> load(const std::filesystem::path& file, std::string* whyNot = nullptr);
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  /// Never used again, even when this typeface has gone.
  int id() const { return id_; }
  Character find(char32_t code);
  /// What to add to the advance of `left` when `right` follows. The first call maps the whole file.
  float kerning(char32_t left, char32_t right);
  /// `shift` moves the pen to the right by a fraction of a pixel.
  GlyphBitmap rasterize(unsigned glyph, float pixelSize, float shift);

 private:
  class Outlines;
  class Shaper;

  int id_;
  std::filesystem::path file_;
  std::unique_ptr<Outlines> outlines_;
  std::unique_ptr<Shaper> shaper_;
  std::unordered_map<char32_t, Character> characters_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine
