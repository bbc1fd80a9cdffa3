/*
 * Copies rectangles of cell words between the screen and flat buffers, row by row, and expands
 * run-length picture streams into a rectangle. Every loop stops at the end of its buffer or stream
 * instead of reading or writing past it.
 */
#include "screen/Buffers.h"

namespace orvex {
void SaveRect(const Screen& screen, std::span<CellWord> buffer, int r1, int c1, int r2, int c2) {
  std::size_t next = 0;
  for (int row = r1; row <= r2; ++row) {
    for (int col = c1; col <= c2; ++col, ++next) {
      int index = CellIndex(row, col);
      // `next` advances for off-screen cells too, so each buffer slot keeps its place in the
      // rectangle and a skipped cell leaves its slot unchanged.
      if (next >= buffer.size()) return;
      if (index >= 0 && index < kCells) buffer[next] = screen.Cell(index);
    }
  }
}

void RestoreRect(Screen& screen, std::span<const CellWord> buffer, int r1, int c1, int r2, int c2) {
  std::size_t next = 0;
  for (int row = r1; row <= r2; ++row) {
    for (int col = c1; col <= c2; ++col, ++next) {
      if (next >= buffer.size()) return;
      screen.Store(CellIndex(row, col), buffer[next]);
    }
  }
}

int RectCellCount(int r1, int c1, int r2, int c2) {
  // A reversed rectangle counts as empty: rows 3 to 2 give 0.
  if (r2 < r1 || c2 < c1) return 0;
  return (r2 - r1 + 1) * (c2 - c1 + 1);
}

void DrawPicture(Screen& screen, int r1, int c1, int r2, int c2, std::span<const CellWord> stream) {
  int width = c2 - c1 + 1;
  std::size_t next = 0;
  auto read = [&](CellWord& word) {
    if (next >= stream.size()) return false;
    word = stream[next++];
    return true;
  };
  for (int row = r1; row <= r2; ++row) {
    int index = CellIndex(row, c1);
    int left = width;
    while (left > 0) {
      CellWord word;
      if (!read(word)) return;
      // Any word other than kRunMark is one literal cell.
      if (word != kRunMark) {
        screen.Store(index++, word);
        --left;
        continue;
      }
      CellWord countWord;
      CellWord cell;
      if (!read(countWord)) return;
      // Only the low byte counts, read as signed: 0x0105 is a run of 5, while bytes 0x80-0xFF are
      // negative and end the drawing.
      int count = static_cast<std::int8_t>(countWord & 0xFF);
      if (count <= 0 || count > kCols) return;
      if (!read(cell)) return;
      // A run is not cut at the row's right edge; its cells go on in the following cells, and when
      // `left` falls to zero or below the next row starts again at c1.
      for (int k = 0; k < count; ++k) screen.Store(index++, cell);
      left -= count;
    }
  }
}

}  // namespace orvex
