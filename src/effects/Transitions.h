#pragma once
// Screen transitions: a stored image is copied into the screen cell by cell in a pattern,
// with short tick pauses, so the new screen builds up in stripes, dots or columns.

#include <cstdint>
#include <span>

#include "screen/Console.h"

namespace orvex {

// Copies image cells 0-1999 into the screen in pattern `mode` (0-8); odd and even
// directions run the passes in opposite orders. Other modes do nothing.
void Dazzle(Console& console, int mode, int direction, std::span<const CellWord> image);

// Copies the image in column pairs: from the middle outwards (even mode) or from both
// edges inwards (odd mode).
void DazzleSplit(Console& console, int mode, std::span<const CellWord> image);

// The tick pauses of one transition, counted from its start: the pauses so far end together
// exactly that many ticks after the start, so a transition lasts its full count of ticks
// whenever it begins. Time spent copying cells comes out of the next pause.
class TickPauses {
 public:
  explicit TickPauses(Console& console);
  // Shows the screen, then waits until n more ticks have passed since the last pause ended.
  void Pause(int n);

 private:
  Console& console_;
  double start_;
  std::int64_t ticks_ = 0;
};

}  // namespace orvex
