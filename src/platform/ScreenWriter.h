#pragma once
// Turns the screen cells into the bytes a terminal needs to show them, sending only what
// changed since the last update: one cursor move per run of changed cells (or none, where
// rewriting a short gap is cheaper), one combined SGR per change of style that names only what
// changes, the glyphs as UTF-8; a run of blanks as one erase where the terminal erases in the
// current colour, and on terminals that repeat a character (CSI n b) a run of equal cells as
// one glyph and a count. It keeps what the terminal shows, where its cursor
// is and which style is set, so nothing is reset between updates. Pure: the terminal's
// controls come in a TerminalControls, so tests can read the bytes.

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string>

#include "core/Platform.h"
#include "platform/CellStyle.h"

namespace orvex {

// What the writer needs of a terminal, read from its description.
struct TerminalControls {
  // The cursor to a cell (rows and columns from 1).
  std::function<std::string(int row, int col)> cursorTo;
  // The terminal speaks ECMA-48 (CSI sequences): moves along a row, combined SGR parameters.
  bool ansi = false;
  // Without `ansi`: the bytes that set a style from scratch (attributes off, then on).
  std::function<std::string(const CellStyle& style)> setStyle;
  bool repeats = false;  // CSI n b repeats the preceding character n times
  std::string clear;     // clears the screen and homes the cursor
  std::string showCursor, hideCursor;
  bool backgroundErase = false;       // a clear fills with the current background colour
  bool lastCellScrolls = false;       // writing the bottom-right cell scrolls the screen
  std::string marginsOff, marginsOn;  // automatic margins off and on (may be empty)
};

// The controls of an ECMA-48 terminal (xterm, the Linux console, tmux and their kind).
TerminalControls AnsiControls();

class ScreenWriter {
 public:
  using StyleOf = std::function<CellStyle(int attribute)>;
  ScreenWriter(TerminalControls controls, StyleOf styleOf);

  // The bytes that bring the terminal to `cells` and `cursor`.
  std::string Update(const CellArray& cells, const CursorState& cursor);

  // The bytes that clear the terminal (in the style of a blank screen, where the clear takes
  // the background colour); the next Update draws every cell that differs from a blank.
  std::string Clear();

  // Forgets what the terminal shows, where its cursor is and which style is set (after
  // something else wrote to it).
  void Forget();

 private:
  struct Look {
    char32_t glyph;
    CellStyle style;
    bool operator==(const Look&) const = default;
  };
  Look LookOf(CellWord cell) const;
  bool Shows(int index, const Look& look) const;
  int RunLength(const CellArray& cells, int index, const Look& look) const;
  std::string RowMove(int col) const;
  std::string WrittenAgain(const CellArray& cells, int col, std::size_t limit) const;
  void MoveTo(const CellArray& cells, int row, int col, std::string& out);
  void SetStyle(const CellStyle& style, std::string& out);
  bool SameToRowEnd(const CellArray& cells, int index, const Look& look) const;
  std::string EraseBytes(const CellArray& cells, int index, int run, const Look& look) const;
  void Remember(int index, int count, const Look& look);
  void WriteCell(const CellArray& cells, int index, std::string& out);
  void PlaceCursor(const CellArray& cells, const CursorState& cursor, std::string& out);

  TerminalControls controls_;
  StyleOf styleOf_;
  std::array<Look, kCells> shown_{};
  std::bitset<kCells> known_;  // the cells whose look the terminal is known to show
  std::optional<CellStyle> style_;
  int row_ = 0;  // the terminal's cursor; 0 when not known
  int col_ = 0;
  std::optional<bool> cursorShown_;
};

}  // namespace orvex
