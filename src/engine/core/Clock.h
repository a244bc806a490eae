#pragma once

#include <cstdint>

namespace engine {

struct Date {
  int year = 0;
  int month = 0;  ///< 1 to 12
  int day = 0;    ///< 1 to 31
};

/// The wall clock and the calendar. Game time does not come from here: it advances in fixed steps.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t nanoseconds() = 0;
  virtual Date today() = 0;
};

class SystemClock final : public Clock {
 public:
  std::uint64_t nanoseconds() override;
  Date today() override;
};

}  // namespace engine
