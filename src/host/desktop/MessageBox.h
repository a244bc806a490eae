#pragma once

#include <limits>
#include <string_view>

#include "engine/scene/Layer.h"

namespace desktop {

/// A note in the middle of the screen that takes all touches, and goes at the first one or by itself.
class MessageBox final : public engine::ColorLayer {
 public:
  static constexpr int kZ = std::numeric_limits<int>::max();

  MessageBox(std::string_view text, std::string_view title);
};

}  // namespace desktop
