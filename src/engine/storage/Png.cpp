#include "engine/storage/Png.h"

#include <zlib.h>

#include <fstream>
#include <sstream>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkOverhead = 12;  // Length, type and checksum.
constexpr std::size_t kHeaderLength = 13;
constexpr std::uint32_t kMaxSide = 8192;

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

bool hasPixelsAndAnEnd(std::string_view bytes) {
  bool hasPixels = false;
  while (const auto chunk = takeChunk(bytes)) {
    if (chunk->type == "IEND") return hasPixels;
    hasPixels |= chunk->type == "IDAT";
  }
  return false;
}

std::optional<Size> sizeIn(const Chunk& header) {
  if (header.type != "IHDR" || header.data.size() != kHeaderLength) return {};
  const std::uint32_t width = bigEndian(header.data);
  const std::uint32_t height = bigEndian(header.data.substr(4));
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return {};
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::optional<Size> measurePng(const std::filesystem::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  std::string_view bytes = contents.view();
  if (!bytes.starts_with(kSignature)) return {};
  bytes.remove_prefix(kSignature.size());
  const auto header = takeChunk(bytes);
  return header && hasPixelsAndAnEnd(bytes) ? sizeIn(*header) : std::nullopt;
}

}  // namespace engine
