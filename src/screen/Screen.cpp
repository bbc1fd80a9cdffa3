#include "screen/Screen.h"

#include "core/Cp437.h"

namespace orvex {

Screen::Screen() {
  cells_.fill(MakeCell(' ', 7));
}

void Screen::Store(int index, CellWord word) {
  if (index < 0 || index >= kCells) return;
  cells_[static_cast<std::size_t>(index)] = word;
  if (onStore) onStore(index);
}

std::string Screen::TextAt(int row, int col, int length) const {
  std::string bytes;
  for (int i = 0; i < length; ++i) {
    int index = (row - 1) * kCols + (col - 1) + i;
    if (index < 0 || index >= kCells) break;
    int ch = CellChar(Cell(index));
    bytes += static_cast<char>(ch == 0 ? ' ' : ch);
  }
  return Cp437ToUtf8(bytes);
}

}  // namespace orvex
