#pragma once
// The title screen's effects: a framed window growing from its centre, and text spreading
// out from a centre column with a click per step.

#include <string_view>

#include "screen/Console.h"

namespace orvex {

// A window with inside columns left..right and rows top..bottom, framed one cell outside
// them in frame style 0-4 (above 4 as 4); effect bit 0 grows it from the centre in steps
// of three columns and one row, effect > 1 adds a shadow two columns to the left and one
// row below. The cells are stored directly: cursor and colours stay; cells that would lie
// off the screen are left out.
void ExplodeWindow(Screen& screen, int left, int top, int right, int bottom, std::string_view title,
                   int style, int effect, int fg, int bg);

// Reveals the two halves from column `centre` outwards, one column per step of
// `stepTicks` ticks, with a rest and a click of `tone` Hz per step unless quiet = 1.
// Leaves the colours at fg on bg and the cursor after the right half.
void SpreadText(Console& console, int row, int centre, int fg, int bg, std::string_view left,
                std::string_view right, int stepTicks, int tone, int quiet);

}  // namespace orvex
