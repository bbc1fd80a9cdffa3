#pragma once
// Framed boxes and the dividers that cross them, drawn straight into the cells.

#include <string_view>

#include "screen/Screen.h"

namespace orvex {

// Fills rows top..bottom, columns left..right and frames it in line style 1-4 (0: no frame;
// 5-8: styles 1-4 with a black shadow to the left and below). A title overwrites the top
// border from column left + 3. right < left + 1 is an illegal call.
void DrawBox(Screen& screen, int top, int left, int bottom, int right, int style, int fg, int bg,
             std::string_view title);

// A line across a box whose ends join its frame: styles 1-4 horizontal on row1 from col1
// to col2, styles 5-8 vertical in col1 from row1 to row2.
void DrawDivider(Screen& screen, int row1, int col1, int row2, int col2, int style, int fg, int bg);

}  // namespace orvex
