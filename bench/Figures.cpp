/*
 * Prints measurements as a table with a line for each stage. One array of columns drives it: the
 * headings read its texts, and a row applies each column's summary to the readings that column
 * points to. A column added there appears in headings and rows alike, while pooling keeps a list
 * of its own.
 */
#include "Figures.h"

#include <fmt/core.h>

#include <cstdio>

namespace bench {
namespace {

constexpr double kMicro = 1e-6;
constexpr double kMilli = 1e-3;
constexpr double kKilo = 1024;
constexpr double kMega = kKilo * kKilo;

struct Column {
  std::string_view title;
  std::string_view detail;
  std::string_view goal;
  // A pointer to a member, so that one array serves whichever stage's figures are printed.
  Samples Figures::*samples;
  double (*summary)(const Samples&);
  int decimals;
};

constexpr Column kColumns[] = {
    {"logic", "mean µs", "50", &Figures::logic, [](const Samples& s) { return s.mean() / kMicro; }, 1},
    {"logic", "99.9% µs", "1000", &Figures::logic,
     [](const Samples& s) { return s.quantile(0.999) / kMicro; }, 0},
    {"draw calls", "most", "40", &Figures::drawCalls, [](const Samples& s) { return s.largest(); }, 0},
    {"drawing", "median ms", "3", &Figures::drawing, [](const Samples& s) { return s.median() / kMilli; }, 2},
    {"frame", "worst ms", "16.7", &Figures::wholeFrame, [](const Samples& s) { return s.largest() / kMilli; },
     1},
    {"restart", "median ms", "16.7", &Figures::restart, [](const Samples& s) { return s.median() / kMilli; },
     1},
    {"opening", "worst ms", "100", &Figures::opening, [](const Samples& s) { return s.largest() / kMilli; },
     0},
    {"restarts", "growth kB", "0", &Figures::heapGrowthOverRestarts,
     [](const Samples& s) { return s.largest() / kKilo; }, 0},
    {"memory", "peak MB", "160", &Figures::peakMemory, [](const Samples& s) { return s.largest() / kMega; },
     0},
};

template <class Cell>
void printLine(std::string_view name, Cell cellOf) {
  fmt::print("{:<9}", name);
  for (const Column& column : kColumns) fmt::print("{:>11}", cellOf(column));
  fmt::print("\n");
  // Shows a finished line at once, even through a pipe, while the next stage is still being
  // measured.
  std::fflush(stdout);
}

}  // namespace

// Pools the raw readings, so the overall median is that of all frames, not a median of medians. A
// new field must join this list, or its overall cell stays a dash.
void Figures::add(const Figures& others) {
  for (const auto samples :
       {&Figures::logic, &Figures::drawing, &Figures::drawCalls, &Figures::wholeFrame, &Figures::opening,
        &Figures::restart, &Figures::heapGrowthOverRestarts, &Figures::peakMemory}) {
    (this->*samples).add(others.*samples);
  }
}

void printHeading() {
  printLine("", [](const Column& column) { return column.title; });
  printLine("", [](const Column& column) { return column.detail; });
  printLine("Goal", [](const Column& column) { return column.goal; });
}

void printRow(std::string_view name, const Figures& figures) {
  printLine(name, [&](const Column& column) {
    const Samples& samples = figures.*column.samples;
    // Empty samples answer 0, so the dash tells "not measured" from a true 0. A mean of 0.0000425
    // s, over 1e-6 and with one decimal, prints as 42.5.
    return samples.count() == 0 ? "-" : fmt::format("{:.{}f}", column.summary(samples), column.decimals);
  });
}

}  // namespace bench
