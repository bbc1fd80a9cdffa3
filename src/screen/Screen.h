#pragma once
// The text screen model: 80 x 25 cells, the cursor and the current colours. It is the truth
// of what the program shows; the display is brought up to date from it before every wait.

#include <functional>
#include <string>

#include "core/Colours.h"
#include "core/Platform.h"

namespace orvex {

// The bottom row: key hints, the result menus, the error line and the reasons a value is
// refused. Screens that keep a picture for a help page save the rows above it.
inline constexpr int kMessageRow = kRows;

class Screen {
 public:
  Screen();

  CellWord Cell(int index) const { return cells_[static_cast<std::size_t>(index)]; }
  CellWord At(int row, int col) const { return Cell(CellIndex(row, col)); }
  const CellArray& Cells() const { return cells_; }

  // Stores one cell; an index outside the 2000 cells is ignored, so no write can ever leave
  // the screen memory.
  void Store(int index, CellWord word);

  // The characters of row `row` from `col` on, `length` cells, as UTF-8 (for tests and tools).
  std::string TextAt(int row, int col, int length) const;
  std::string RowText(int row) const { return TextAt(row, 1, kCols); }

  CursorState cursor;
  int foreground = 7;  // 0-31; 16-31 blink
  int background = 0;  // 0-7

  // Called with the index of every stored cell; tests use it to see the order of writes.
  std::function<void(int)> onStore;

 private:
  CellArray cells_{};
};

}  // namespace orvex
