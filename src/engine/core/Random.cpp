#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

float Random::unit() {
  return toUnit(static_cast<std::uint32_t>(nrand48(state_.data())));
}

float Random::toUnit(std::uint32_t draw) {
  // The highest draws round up to 1 in single precision.
  return std::min(static_cast<float>(draw) * 0x1p-31f, std::nextafter(1.f, 0.f));
}

}  // namespace engine
