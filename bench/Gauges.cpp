/*
 * Reads the system's clocks and memory counters, converted to seconds and bytes, and boils
 * collected readings down to a mean or a quantile.
 */
#include "Gauges.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace bench {
namespace {

double read(clockid_t clock) {
  timespec time{};
  ::clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double wallTime() {
  return read(CLOCK_MONOTONIC);
}

double threadTime() {
  return read(CLOCK_THREAD_CPUTIME_ID);
}

double peakResidentMemory() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Linux counts this in units of 1024 bytes.
  return static_cast<double>(usage.ru_maxrss) * 1024;
}

double heapInUse() {
  // The word `struct` is needed, since a function of the same name hides the type.
  const struct mallinfo2 heap = ::mallinfo2();
  // Large blocks are mapped apart from the arenas and counted separately, so both go into the sum.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void Samples::add(const Samples& others) {
  values_.insert(values_.end(), others.values_.begin(), others.values_.end());
}

double Samples::mean() const {
  return values_.empty() ? 0 : std::accumulate(values_.begin(), values_.end(), 0.0) / count();
}

double Samples::quantile(double share) const {
  if (values_.empty()) return 0;
  std::vector<float> ranked = values_;
  // The rank is rounded up, then made an index: for the median of 10 readings, ceil(5) - 1 = 4,
  // the fifth smallest. A share of 0 would give -1, hence the floor at 0.
  const auto wanted = ranked.begin() + std::max(static_cast<int>(std::ceil(share * count())) - 1, 0);
  std::ranges::nth_element(ranked, wanted);
  return *wanted;
}

}  // namespace bench
