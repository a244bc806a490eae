// PNG files as the game reads them: measured first, and only then, if they are sound, decoded.

#include <zlib.h>

#include <cstring>

#include "Harness.h"
#include "engine/render/gles/Image.h"
#include "engine/storage/Png.h"

namespace {

constexpr std::size_t kSignatureLength = 8;
constexpr std::size_t kChunkOverhead = 12;  // Length, type and checksum.

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         bytes[3];
}

/// Gives every whole chunk the checksum of its contents, so that a mutation inside one reaches the decoder.
void mendChecksums(std::uint8_t* data, std::size_t size) {
  for (std::size_t at = kSignatureLength; at + kChunkOverhead <= size;) {
    const std::size_t length = bigEndian(data + at);
    if (length > size - at - kChunkOverhead) return;
    const std::uint32_t checksum = crc32_z(0, data + at + 4, 4 + length);
    for (int i = 0; i < 4; ++i)
      data[at + 8 + length + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
    at += kChunkOverhead + length;
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  // The rest of the time the checksums stay as the mutation left them, for the measuring to catch.
  if (seed % 4 != 0) mendChecksums(data, size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::inputFile(data, size, "picture.png");
  if (!engine::measurePng(file)) return 0;
  engine::Image::load(file);
  return 0;
}
