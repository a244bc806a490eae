#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decoders for data that a file keeps packed as text: base64, and deflate in a zlib or gzip wrapping.

/// Where base64 text goes wrong.
struct Base64Fault {
  std::size_t at = 0;  ///< From 0, in the text as given, blanks and all.
  char found = 0;      ///< The character out of place, or 0 when the text stops in the middle of a byte.
};

/// The bytes that base64 `text` stands for. Blanks anywhere are skipped, since files put line breaks and
/// indents around their data. Null if the text is not base64, and then `fault`, when given, says where.
std::optional<std::string> fromBase64(std::string_view text, Base64Fault* fault = nullptr);

enum class Wrapping { Zlib, Gzip };

struct Inflated {
  enum class End {
    Whole,     ///< The stream ended, within the limit.
    TooLong,   ///< The limit was reached first; `bytes` holds that many.
    CutShort,  ///< The input ran out before the stream's end.
    Damaged,   ///< zlib's own word on it is in `damage`.
    NoMemory,
  };

  End end = End::Whole;
  std::string bytes;
  std::string damage;
};

/// Stops after `limit` bytes, so that a stream that unpacks to far more costs no more than that.
Inflated inflated(std::string_view packed, Wrapping wrapping, std::size_t limit);

}  // namespace engine
