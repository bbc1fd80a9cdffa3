/*
 * Writes on the Screen model in two ways. The cursor routines check their arguments, wrap at
 * column 80 and stop at row 25. FastPrint stores straight into cells with its own attribute and
 * leaves the cursor alone.
 */
#include "screen/Text.h"

#include <algorithm>
#include <string>

#include "core/RuntimeError.h"

namespace orvex {
namespace {

int CurrentAttribute(const Screen& screen) {
  return AttributeOf(screen.foreground, screen.background);
}

void NextRow(Screen& screen) {
  screen.cursor.col = 1;
  // On row 25 the cursor stays on that row and does not scroll, so later text overwrites the
  // bottom row.
  if (screen.cursor.row < kRows) ++screen.cursor.row;
}

}  // namespace

std::string Filled(int count, char ch) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), ch);
}

void SetColours(Screen& screen, int fg, int bg) {
  if (fg < 0 || fg > kLastForeground || bg < 0 || bg > kLastBackground) {
    RaiseIllegalFunctionCall();
  }
  screen.foreground = fg;
  screen.background = bg;
}

void MoveCursor(Screen& screen, int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) RaiseIllegalFunctionCall();
  screen.cursor.row = row;
  screen.cursor.col = col;
}

void SetCursorShape(Screen& screen, std::optional<bool> visible, std::optional<int> startLine,
                    std::optional<int> stopLine) {
  // Both scan lines are checked before anything changes, so a bad stop line also leaves visibility
  // untouched.
  if ((startLine && (*startLine < 0 || *startLine > 7)) ||
      (stopLine && (*stopLine < 0 || *stopLine > 7))) {
    RaiseIllegalFunctionCall();
  }
  if (visible) screen.cursor.visible = *visible;
  if (startLine) screen.cursor.startLine = *startLine;
  if (stopLine) screen.cursor.stopLine = *stopLine;
}

void PrintText(Screen& screen, std::string_view text) {
  if (text.empty()) return;
  int room = kCols - screen.cursor.col + 1;
  // Example: with the cursor at column 75 there is room for 6 characters, so a 10-character text
  // starts on the next row. From column 1 nothing is gained by moving, so the text wraps where it
  // is.
  if (static_cast<int>(text.size()) > room && screen.cursor.col != 1) NextRow(screen);
  int attr = CurrentAttribute(screen);
  for (char ch : text) {
    if (screen.cursor.col > kCols) NextRow(screen);
    screen.Store(CellIndex(screen.cursor.row, screen.cursor.col),
                 MakeCell(static_cast<unsigned char>(ch), attr));
    ++screen.cursor.col;
  }
}

void PrintLine(Screen& screen, std::string_view text) {
  PrintText(screen, text);
  NextRow(screen);
}

void ClearScreen(Screen& screen) {
  // The attribute is taken once, and each cell goes through Store, so onStore sees all 2000
  // writes.
  CellWord blank = MakeCell(' ', CurrentAttribute(screen));
  for (int i = 0; i < kCells; ++i) screen.Store(i, blank);
  screen.cursor.row = 1;
  screen.cursor.col = 1;
}

int PrintAt(Screen& screen, int row, int col, int fg, int bg, std::string_view text) {
  SetColours(screen, fg, bg);
  // Example: a 20-character text gives a half of 10, so column 0 becomes 30 and column -50 becomes
  // 40.
  int half = static_cast<int>(text.size()) / 2;
  if (col == 0) col = 40 - half;
  if (col < 0) col = -col - half;
  // The colours are already set here, even when this column is refused.
  MoveCursor(screen, row, col);
  PrintText(screen, text);
  return col;
}

void FastPrint(Screen& screen, std::string_view text, int row, int col, int attr) {
  int start = CellIndex(row, col);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the low attribute byte is kept. Store drops indices past the last cell.
    screen.Store(start + static_cast<int>(i),
                 MakeCell(static_cast<unsigned char>(text[i]), attr & 0xFF));
  }
}

}  // namespace orvex
