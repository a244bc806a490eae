/*
 * Decoding runs in two independent stages that share no state: base64 text becomes bytes, and a
 * zlib or gzip stream is unpacked to at most a given size. The bytes from the first can be fed to
 * the second. Bad input is reported through the returned value, with no exception thrown here for
 * it.
 */
#include "engine/storage/Unpack.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kInflateStep = 1 << 16;
constexpr int kGzipWindowBits = 16;  // Added to zlib's, for a gzip header in place of its own.

int sextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<std::string> faulty(Base64Fault* fault, std::size_t at, char found) {
  if (fault) *fault = {at, found};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> fromBase64(std::string_view text, Base64Fault* fault) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t bits = 0;
  int sextets = 0;
  bool padded = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (isBlank(c)) continue;
    // The 0 only gets '=' past the range test; padding never reaches `bits`.
    const int sextet = c == '=' ? 0 : sextetOf(c);
    // After the first '=', only more of them and blanks may follow: "TQ==TQ==" fails at index 4.
    if (sextet < 0 || (padded && c != '=')) return faulty(fault, at, c);
    padded = padded || c == '=';
    if (padded) continue;
    bits = bits << 6 | static_cast<std::uint32_t>(sextet);
    if (++sextets % 4 == 0) {
      for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<char>(bits >> shift & 0xff));
      bits = 0;
    }
  }
  // Whole groups are already out. Two sextets left hold 12 bits, one byte and 4 spare: "TQ" gives
  // 19 << 6 | 16 = 1232, and 1232 >> 4 = 77, 'M'. Three hold 18, two bytes and 2 spare. One has
  // too few bits for a byte.
  switch (sextets % 4) {
    case 1:
      return faulty(fault, text.size(), 0);
    case 2:
      bytes.push_back(static_cast<char>(bits >> 4 & 0xff));
      break;
    case 3:
      bytes.push_back(static_cast<char>(bits >> 10 & 0xff));
      bytes.push_back(static_cast<char>(bits >> 2 & 0xff));
      break;
    default:
      break;
  }
  return bytes;
}

Inflated inflated(std::string_view packed, Wrapping wrapping, std::size_t limit) {
  Inflated result;
  z_stream stream{};
  if (inflateInit2(&stream, MAX_WBITS + (wrapping == Wrapping::Gzip ? kGzipWindowBits : 0)) != Z_OK) {
    result.end = Inflated::End::NoMemory;
    return result;
  }
  // zlib reads its input through a pointer to non-const, but never writes through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::vector<char> chunk(kInflateStep);
  int status = Z_OK;
  while (status == Z_OK || status == Z_BUF_ERROR) {
    // Never more than the limit leaves: for 100000, passes offer 65536, then 34464. So `bytes`
    // cannot outgrow `limit`, and the subtraction cannot wrap.
    const auto room = static_cast<uInt>(std::min(chunk.size(), limit - result.bytes.size()));
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = room;
    status = inflate(&stream, Z_NO_FLUSH);
    result.bytes.append(chunk.data(), room - stream.avail_out);
    // Input used up while there was room to spare: the stream wants more than there is.
    if (result.bytes.size() == limit || (stream.avail_in == 0 && stream.avail_out > 0)) break;
  }
  // Tested before the limit, so a stream that ends on exactly `limit` bytes still counts as whole.
  if (status == Z_STREAM_END) {
    result.end = Inflated::End::Whole;
  } else if (result.bytes.size() == limit) {
    result.end = Inflated::End::TooLong;
  } else if (status == Z_OK || status == Z_BUF_ERROR) {
    result.end = Inflated::End::CutShort;
  } else {
    result.end = Inflated::End::Damaged;
    // zlib can stop without a message, as when a stream asks for a preset dictionary.
    result.damage = stream.msg ? stream.msg : "it does not inflate";
  }
  inflateEnd(&stream);
  return result;
}

}  // namespace engine
