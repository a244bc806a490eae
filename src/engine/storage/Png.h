#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// The size in pixels of a PNG file that is whole and undamaged, found without decoding it.
std::optional<Size> measurePng(const std::filesystem::path& file);

}  // namespace engine
