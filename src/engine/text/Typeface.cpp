/*
 * Reads a font file through two libraries: FreeType finds, measures and draws glyphs, and HarfBuzz
 * measures kerning. `load` first checks the file's table directory, then opens the face and
 * refuses what cannot be scaled; `find`, `kerning` and `rasterize` count on the face that it has
 * checked. Advances and kernings are worked out once and kept for the life of the typeface, while
 * bitmaps are made afresh on each call. HarfBuzz is started by the first kerning asked for.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/storage/ReadFile.h"

namespace engine {
namespace {

// The deleter is a run-time pointer, so it has to be given even where the pointer starts as null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int nextId() {
  static int last = 0;
  return ++last;
}

// FreeType counts in 64ths of a pixel: 12.5 becomes 800.
FT_F26Dot6 toFixed(float pixels) {
  return std::lround(pixels * 64);
}

// The slot belongs to the face and is overwritten by the next glyph loaded, so the pixels are
// copied out. Rows lie `pitch` bytes apart, which can be more than `width`; the padding is left
// behind.
GlyphBitmap copyOf(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& source = slot.bitmap;
  GlyphBitmap bitmap{
      slot.bitmap_left, slot.bitmap_top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
  }
  return bitmap;
}

std::string whyNoFace(FT_Error error) {
  if (error == FT_Err_Unknown_File_Format) return "not a font file";
  // FreeType reads a short file's first tables past its end.
  if (error >= FT_Err_Invalid_Stream_Seek && error <= FT_Err_Invalid_Frame_Read) return "cut short";
  return "damaged: FreeType error " + std::to_string(error);
}

// Takes at most four bytes: 0x01 0x02 gives 258. The cast keeps a byte of 0x80 or more from being
// sign-extended over the bytes before it.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

/// Why the file cannot be read, or is cut short in one of its tables: FreeType leaves out a table that runs
/// past the end of the file, so that a font cut in its outlines opens and then draws every glyph blank. Empty
/// if neither, or if it is no plain font file, of which FreeType says what is wrong.
std::string whyNotWhole(const std::filesystem::path& file) {
  constexpr std::size_t kHeader = 12;
  constexpr std::size_t kEntry = 16;
  std::string whyNot;
  const auto header = readFile(file, &whyNot, kHeader);
  if (!header) return whyNot;
  // The explicit length matters: taken as a C string, the literal would end at its leading null,
  // and every file starts with an empty string.
  const bool isPlainFont = header->starts_with(std::string_view("\0\1\0\0", 4)) ||
                           header->starts_with("OTTO") || header->starts_with("true");
  // The size test must come before the table count is read from bytes 4 and 5.
  if (!isPlainFont || header->size() < kHeader) return {};
  // Ten tables, for example, need 12 + 10 * 16 = 172 bytes of directory.
  const std::size_t count = bigEndian(*header, 4, 2);
  const auto tables = readFile(file, &whyNot, kHeader + count * kEntry);
  if (!tables) return whyNot;
  if (tables->size() < kHeader + count * kEntry) return "cut short";
  std::error_code error;
  // On an error the size comes back as the largest value there is, so the loop below finds no
  // table past the end.
  const std::uintmax_t size = file_size(file, error);
  // The table that the cut goes through is the first of those that run past it.
  std::string cutTable;
  std::uintmax_t cutOffset = UINTMAX_MAX;
  for (std::size_t table = 0; table < count; ++table) {
    const std::size_t entry = kHeader + table * kEntry;
    const std::uintmax_t offset = bigEndian(*tables, entry + 8, 4);
    // An entry holds the table's name at 0, its offset at 8 and its length at 12. The sum is made
    // in the wider type, so that two large 32-bit values do not wrap round. In a file of 1000
    // bytes, a table of 100 at 900 passes and one of 101 does not.
    if (offset + bigEndian(*tables, entry + 12, 4) > size && offset < cutOffset) {
      cutOffset = offset;
      cutTable = tables->substr(entry, 4);
    }
  }
  return cutTable.empty() ? "" : "cut short: its table \"" + cutTable + "\" runs past the end of the file";
}

}  // namespace

/// FreeType, reading through a stream. Left to itself it maps the file, and a few hundred scattered glyphs
/// then pull all of a large font into memory.
class Typeface::Outlines {
 public:
  explicit Outlines(const std::filesystem::path& file) : file_(file, std::ios::binary) {
    std::error_code error;
    stream_.size = file_size(file, error);
    stream_.descriptor.pointer = &file_;
    stream_.read = read;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream_;
    // If the size cannot be read or the library does not start, the face stays null, which `load`
    // takes as failure.
    if (!error && FT_Init_FreeType(&library_) == 0) error_ = FT_Open_Face(library_, &arguments, 0, &face_);
  }
  // FreeType holds pointers to `stream_` and `file_`, so the object must stay where it was made.
  Outlines(const Outlines&) = delete;
  Outlines& operator=(const Outlines&) = delete;
  // Closes the face along with the library. This runs before the members are destroyed, while the
  // stream is still there.
  ~Outlines() { FT_Done_FreeType(library_); }

  FT_Face face() const { return face_; }
  /// FreeType's code for why there is no face.
  FT_Error error() const { return error_; }

 private:
  static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* into,
                            unsigned long count) {
    // FreeType asks for no bytes when it only wants to seek, and takes any answer but 0 as an
    // error. Nothing need be done, since each read brings its own offset.
    if (count == 0) return 0;
    // Going to the buffer directly leaves the stream's error flags alone, so one read past the end
    // does not make later ones fail. The short count tells FreeType.
    std::filebuf& file = *static_cast<std::ifstream*>(stream->descriptor.pointer)->rdbuf();
    file.pubseekpos(static_cast<std::streamoff>(offset));
    return file.sgetn(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
  }

  std::ifstream file_;
  FT_StreamRec stream_{};
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Error error_ = 0;
};

/// HarfBuzz, because FreeType cannot read the table in which OpenType fonts keep their kerning.
class Typeface::Shaper {
 public:
  explicit Shaper(const std::filesystem::path& file) {
    const Owned<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    // The font keeps its own reference to the face, and the face to the blob, so both locals may
    // be released here.
    font_.reset(hb_font_create(face.get()));
  }

  /// In font units.
  int kerning(char32_t left, char32_t right) { return width(left, right, true) - width(left, right, false); }

 private:
  int width(char32_t left, char32_t right, bool kerned) {
    const std::array<hb_codepoint_t, 2> pair{left, right};
    // Ligatures are turned off so that the pair stays two glyphs.
    const std::array<hb_feature_t, 2> features{
        {{HB_TAG('k', 'e', 'r', 'n'), kerned, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
         {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}}};
    // Clearing drops the direction and script as well, so both are set again for each pair.
    hb_buffer_clear_contents(buffer_.get());
    hb_buffer_add_codepoints(buffer_.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer_.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_.get(), HB_SCRIPT_LATIN);
    hb_shape(font_.get(), buffer_.get(), features.data(), features.size());
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_.get(), &count);
    return count == pair.size() ? positions[0].x_advance + positions[1].x_advance : 0;
  }

  Owned<hb_font_t> font_{nullptr, hb_font_destroy};
  Owned<hb_buffer_t> buffer_{hb_buffer_create(), hb_buffer_destroy};
};

std::shared_ptr<Typeface> Typeface::load(const std::filesystem::path& file, std::string* whyNot) {
  const auto fail = [whyNot](std::string why) {
    if (whyNot) *whyNot = std::move(why);
    return nullptr;
  };
  if (std::string fault = whyNotWhole(file); !fault.empty()) return fail(std::move(fault));
  auto typeface = std::make_shared<Typeface>(file);
  FT_Face face = typeface->outlines_->face();
  if (!face) return fail(whyNoFace(typeface->outlines_->error()));
  // `find` and `kerning` divide by the units per em, which mean something only in a scalable font.
  if (!FT_IS_SCALABLE(face)) return fail("a font of bitmaps only");
  return typeface;
}

Typeface::Typeface(const std::filesystem::path& file)
    : id_(nextId()), file_(file), outlines_(std::make_unique<Outlines>(file)) {}

// Defined here because `Outlines` and `Shaper` are incomplete types in the header.
Typeface::~Typeface() = default;

// Misses are remembered too, as glyph 0. Unscaled advances are in font units: 500 in a font of
// 1000 units per em gives 0.5.
Typeface::Character Typeface::find(char32_t code) {
  if (const auto found = characters_.find(code); found != characters_.end()) return found->second;
  FT_Face face = outlines_->face();
  const unsigned glyph = FT_Get_Char_Index(face, code);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
  return characters_[code] = {glyph, static_cast<float>(advance) / face->units_per_EM};
}

float Typeface::kerning(char32_t left, char32_t right) {
  // `left` is widened before the shift, which would not fit in 32 bits. The order counts: AV and
  // VA are separate entries.
  const std::uint64_t pair = std::uint64_t{left} << 32 | right;
  if (const auto found = kernings_.find(pair); found != kernings_.end()) return found->second;
  if (!shaper_) shaper_ = std::make_unique<Shaper>(file_);
  return kernings_[pair] =
             static_cast<float>(shaper_->kerning(left, right)) / outlines_->face()->units_per_EM;
}

GlyphBitmap Typeface::rasterize(unsigned glyph, float pixelSize, float shift) {
  FT_Face face = outlines_->face();
  FT_Vector offset{toFixed(shift), 0};
  // The face keeps its transform from call to call, so the shift is set each time, even when it is
  // 0.
  FT_Set_Transform(face, nullptr, &offset);
  // A resolution of 0 means 72 dots per inch, at which a point is a pixel.
  if (FT_Set_Char_Size(face, 0, toFixed(pixelSize), 0, 0) != 0) return {};
  // Hinting is off to match the unhinted advances, and bitmaps embedded in the font are passed
  // over for its outlines. A failure gives an empty bitmap.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  return copyOf(*face->glyph);
}

}  // namespace engine
