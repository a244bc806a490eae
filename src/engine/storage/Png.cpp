#include "engine/storage/Png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/ReadFile.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkOverhead = 12;  // Length, type and checksum.
constexpr std::size_t kHeaderLength = 13;
constexpr std::uint32_t kMaxSide = 8192;
/// The signature and the header chunk, which come first in every PNG file.
constexpr std::size_t kHeadLength = kSignature.size() + kChunkOverhead + kHeaderLength;

struct Chunk {
  std::string_view type;
  std::string_view data;
};

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<Chunk> takeChunk(std::string_view& bytes) {
  const std::size_t length = bigEndian(bytes);
  if (bytes.size() < kChunkOverhead || length > bytes.size() - kChunkOverhead) return {};
  const std::string_view body = bytes.substr(4, 4 + length);
  const std::uint32_t checksum = bigEndian(bytes.substr(8 + length));
  if (crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()) != checksum) return {};
  bytes.remove_prefix(kChunkOverhead + length);
  return Chunk{body.substr(0, 4), body.substr(4)};
}

/// Why `takeChunk` found no chunk at the start of `bytes`.
std::string whyNoChunk(std::string_view bytes) {
  const bool isWhole = bytes.size() >= kChunkOverhead && bigEndian(bytes) <= bytes.size() - kChunkOverhead;
  if (!isWhole) return "cut short";
  // A damaged type is no text to print.
  const std::string_view type = bytes.substr(4, 4);
  const bool isReadable =
      std::ranges::all_of(type, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
  return "damaged: " + (isReadable ? "chunk " + std::string(type) : std::string("a chunk")) +
         " fails its checksum";
}

/// Why the chunks after the header are no whole picture, or nothing if they are.
std::string faultAfterHeader(std::string_view bytes) {
  bool hasPixels = false;
  while (const auto chunk = takeChunk(bytes)) {
    if (chunk->type == "IEND") return hasPixels ? "" : "no pixels in it";
    hasPixels |= chunk->type == "IDAT";
  }
  return whyNoChunk(bytes);
}

std::string sizeText(std::uint32_t width, std::uint32_t height) {
  return std::to_string(width) + " × " + std::to_string(height) + " px";
}

/// The most bytes that a file of a picture of `size` takes: its pixels at 8 bytes each, the most that PNG
/// gives one, unpacked, with a filter byte a row; and room besides for the chunks and blocks that they are
/// cut into and for the chunks that tell of them.
std::uintmax_t mostBytesOf(Size size) {
  constexpr std::uintmax_t kBytesAPixel = 8;
  constexpr std::uintmax_t kRoomBesides = 1 << 20;
  const auto width = static_cast<std::uintmax_t>(size.width);
  const std::uintmax_t pixels = static_cast<std::uintmax_t>(size.height) * (1 + width * kBytesAPixel);
  return pixels + pixels / 64 + kRoomBesides;
}

/// Why the signature and the header chunk at the start of `bytes` are no picture that the game takes, or
/// nothing if they are one; then `size` is its size.
std::string faultInHead(std::string_view bytes, Size& size) {
  if (!bytes.starts_with(kSignature)) return "not a PNG file";
  bytes.remove_prefix(kSignature.size());
  if (bytes.size() >= 8 && (bigEndian(bytes) != kHeaderLength || bytes.substr(4, 4) != "IHDR"))
    return "damaged: no header";
  const auto header = takeChunk(bytes);
  if (!header) return whyNoChunk(bytes);
  const std::uint32_t width = bigEndian(header->data);
  const std::uint32_t height = bigEndian(header->data.substr(4));
  if (width == 0 || height == 0) return sizeText(width, height);
  if (width > kMaxSide || height > kMaxSide)
    return sizeText(width, height) + ", more than " + std::to_string(kMaxSide) + " px a side";
  size = {static_cast<float>(width), static_cast<float>(height)};
  return "";
}

}  // namespace

std::optional<Size> measurePng(const std::filesystem::path& file, std::string* whyNot) {
  const auto refuse = [whyNot](std::string why) {
    if (whyNot) *whyNot = std::move(why);
    return std::nullopt;
  };
  std::string whyUnread;
  // By its head first: a file of gigabytes that is no picture, or too large a one, is never read whole.
  const std::optional<std::string> head = readFile(file, &whyUnread, kHeadLength);
  if (!head) return refuse(std::move(whyUnread));
  Size size;
  if (std::string fault = faultInHead(*head, size); !fault.empty()) return refuse(std::move(fault));
  std::error_code error;
  if (const std::uintmax_t bytes = std::filesystem::file_size(file, error);
      !error && bytes > mostBytesOf(size)) {
    return refuse(std::to_string(bytes) + " bytes, more than a picture of " +
                  sizeText(static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height)) +
                  " takes");
  }
  const std::optional<std::string> contents = readFile(file, &whyUnread);
  if (!contents) return refuse(std::move(whyUnread));
  const std::string_view bytes = *contents;
  if (std::string fault = faultAfterHeader(bytes.substr(std::min(kHeadLength, bytes.size()))); !fault.empty())
    return refuse(std::move(fault));
  return size;
}

}  // namespace engine
