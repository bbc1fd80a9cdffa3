#pragma once
// Screen transitions: a stored image is copied into the screen cell by cell in a pattern,
// with short tick pauses, so the new screen builds up in stripes, dots or columns.

#include <span>

#include "screen/Console.h"

namespace orvex {

// Copies image cells 0-1999 into the screen in pattern `mode` (0-8); odd and even
// directions run the passes in opposite orders. Other modes do nothing.
void Dazzle(Console& console, int mode, int direction, std::span<const CellWord> image);

// Copies the image in column pairs: from the middle outwards (even mode) or from both
// edges inwards (odd mode).
void DazzleSplit(Console& console, int mode, std::span<const CellWord> image);

// Waits until the low byte of the tick counter has been seen to change n times. The last
// byte seen is remembered between calls, so the first change may count at once.
void TickPause(Console& console, int n);

}  // namespace orvex
