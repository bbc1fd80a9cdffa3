/*
 * Keeps the 2000 screen cells, writes them one at a time with a notification, and reads runs of
 * cells back as UTF-8 text.
 */
#include "screen/Screen.h"

#include "core/Cp437.h"

namespace orvex {

Screen::Screen() {
  cells_.fill(MakeCell(' ', kPlainAttribute));
}

void Screen::Store(int index, CellWord word) {
  if (index < 0 || index >= kCells) return;
  cells_[static_cast<std::size_t>(index)] = word;
  // The listener is called after the write, so it sees the new cell.
  if (onStore) onStore(index);
}

std::string Screen::TextAt(int row, int col, int length) const {
  std::string bytes;
  for (int i = 0; i < length; ++i) {
    int index = CellIndex(row, col) + i;
    if (index < 0 || index >= kCells) break;
    int ch = CellChar(Cell(index));
    // A character code of 0 reads back as a blank.
    bytes += static_cast<char>(ch == 0 ? ' ' : ch);
  }
  return Cp437ToUtf8(bytes);
}

}  // namespace orvex
