/*
 * Reads the system clock and the local calendar; `tm` counts years from 1900 and months from 0,
 * hence the additions.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

std::uint64_t SystemClock::nanoseconds() {
  return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

Date SystemClock::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
