#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Why there is nothing to read where a file should be.
constexpr std::string_view kNoSuchFile = "no such file";

/// The first `limit` bytes of `file`, or all of it. Nothing if it cannot be read, and then `whyNot`, when
/// given, says why: `kNoSuchFile`, or "cannot be read: " and the system's reason, such as "Permission
/// denied".
std::optional<std::string> readFile(const std::filesystem::path& file, std::string* whyNot = nullptr,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace engine
