#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// The size in pixels of a PNG file that is whole and undamaged, found without decoding it. A picture of more
/// than 8192 pixels a side is refused too, since decoding it could take gigabytes, and so is a file longer
/// than a picture of its size can be, before it is read past its head. On failure `whyNot`, when given, says
/// what is wrong with the file.
std::optional<Size> measurePng(const std::filesystem::path& file, std::string* whyNot = nullptr);

}  // namespace engine
