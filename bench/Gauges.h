#pragma once

#include <vector>

// Times are in seconds, and memory is in bytes.

namespace bench {

double wallTime();
/// What the calling thread has used of the processor. Other programs on the machine hardly move it.
double threadTime();

double peakResidentMemory();
double heapInUse();

class Stopwatch {
 public:
  explicit Stopwatch(double (*clock)()) : clock_(clock), start_(clock()) {}
  double elapsed() const { return clock_() - start_; }

 private:
  double (*clock_)();
  double start_;
};

/// Readings of one figure. Without any, every answer is 0.
class Samples {
 public:
  void add(double value) { values_.push_back(static_cast<float>(value)); }
  void add(const Samples& others);

  int count() const { return static_cast<int>(values_.size()); }
  double mean() const;
  /// The reading that `share` of them all do not exceed.
  double quantile(double share) const;
  double median() const { return quantile(0.5); }
  double largest() const { return quantile(1); }

 private:
  std::vector<float> values_;
};

}  // namespace bench
