#pragma once

#include <string_view>

#include "Gauges.h"

namespace bench {

/// What was measured of one stage, or of several together.
struct Figures {
  /// Of each frame, when nothing is drawn: input, logic and physics, in thread time.
  Samples logic;
  /// Of each drawn frame: until its last pixel is there, by the wall clock.
  Samples drawing;
  Samples drawCalls;
  /// Of each drawn frame: all that the game's thread did for it, which shows what it loaded or decoded.
  Samples wholeFrame;
  /// These two last until the first picture is there, by the wall clock.
  Samples opening;
  Samples restart;
  Samples heapGrowthOverRestarts;
  Samples peakMemory;

  void add(const Figures& others);
};

void printHeading();
void printRow(std::string_view name, const Figures& figures);

}  // namespace bench
