#pragma once
// A quantity that could not be computed shows a word in its slot instead of a number, so
// no number of an earlier run can stand there.

#include <string_view>

#include "quantities/QuantityText.h"
#include "screen/Screen.h"

namespace orvex {

// Blanks `width` cells from (row, col) in fg on bg and writes the marker (kOpenMarker,
// kShortMarker, kNoValueMarker or another word) from col. A marker wider than the slot is
// an illegal call.
void ShowMarker(Screen& screen, int row, int col, int fg, int bg, int width,
                std::string_view marker);

}  // namespace orvex
