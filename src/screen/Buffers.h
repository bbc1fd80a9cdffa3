#pragma once
// Copies of screen rectangles and run-length-coded pictures.

#include <cstdint>
#include <span>
#include <vector>

#include "screen/Screen.h"

namespace orvex {

// The word that introduces a run in a picture stream: count word, then the cell word.
inline constexpr CellWord kRunMark = 0x001A;

// Copies the screen rectangle rows r1..r2, columns c1..c2 into the buffer, row after row
// without gaps. Cells that do not fit the buffer, or lie off the screen, are skipped.
void SaveRect(const Screen& screen, std::span<CellWord> buffer, int r1, int c1, int r2, int c2);

// Copies the buffer back into the same rectangle of the screen.
void RestoreRect(Screen& screen, std::span<const CellWord> buffer, int r1, int c1, int r2, int c2);

// The number of cells of the rectangle, the size of a buffer that holds it; 0 for an empty
// rectangle.
int RectCellCount(int r1, int c1, int r2, int c2);

// Draws a picture stream into the rectangle, row after row. A run count outside 1-80
// ends the drawing; so does the end of the stream.
void DrawPicture(Screen& screen, int r1, int c1, int r2, int c2, std::span<const CellWord> stream);

// A whole-screen image: 2000 cell words plus the spare cell 2000.
using ScreenImage = std::vector<CellWord>;

}  // namespace orvex
