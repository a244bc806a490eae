#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// The C library's 48-bit sequence, never seeded: every launch draws the same numbers. The state is our
/// own, so that no other library's draws can shift it.
class Random {
 public:
  /// A number in [0, 1).
  float unit();
  /// What `unit` makes of a 31-bit draw.
  static float toUnit(std::uint32_t draw);

 private:
  std::array<unsigned short, 3> state_{};
};

}  // namespace engine
