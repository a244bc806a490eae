#pragma once

// What the fuzz targets share: a file to hand a loader, since every loader reads from a path, and an engine
// with the built assets for those that need one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace fuzz {

/// Where the build has put the assets.
std::filesystem::path builtAssets();

/// The same file on every call, named `name` in a folder of this process's own, now holding `data`.
std::filesystem::path inputFile(const std::uint8_t* data, std::size_t size, std::string_view name);

/// Stops the process with `problem`, so that the fuzzer reports the input that led to it.
[[noreturn]] void fail(std::string_view problem);

/// An engine on the built assets, with no screen, no sound device and its settings in memory. It lasts until
/// the process ends.
void startEngine();

}  // namespace fuzz
