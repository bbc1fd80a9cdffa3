#include "platform/ScreenWriter.h"

#include <algorithm>
#include <utility>

#include "core/Colours.h"
#include "core/Cp437.h"
#include "core/Utf8.h"

namespace orvex {
namespace {

std::string Csi(const std::string& parameters, char final) {
  return "\x1b[" + parameters + final;
}

// The SGR parameter of a foreground colour: 30-37, or 90-97 for the bright ones.
std::string ForegroundParameter(int colour) {
  return std::to_string(colour < kDarkGrey ? 30 + colour : 90 + colour - kDarkGrey);
}

// True when going from `from` to `to` turns something off: the style is then set from a reset.
bool TurnsOff(const CellStyle& from, const CellStyle& to) {
  return (from.bold && !to.bold) || (from.blink && !to.blink) || (from.reverse && !to.reverse) ||
         (from.underline && !to.underline) || (from.foreground >= 0 && to.foreground < 0) ||
         (from.background >= 0 && to.background < 0);
}

// One SGR that takes the terminal from `from` (unknown when empty) to `to`, naming only what
// changes.
std::string AnsiStyleChange(const std::optional<CellStyle>& from, const CellStyle& to) {
  bool reset = !from || TurnsOff(*from, to);
  CellStyle base = reset ? CellStyle{} : *from;
  std::string parameters = reset ? "0" : "";
  auto add = [&](const std::string& parameter) {
    if (!parameters.empty()) parameters += ';';
    parameters += parameter;
  };
  if (to.bold && !base.bold) add("1");
  if (to.underline && !base.underline) add("4");
  if (to.blink && !base.blink) add("5");
  if (to.reverse && !base.reverse) add("7");
  if (to.foreground != base.foreground) add(ForegroundParameter(to.foreground));
  if (to.background != base.background) add(std::to_string(40 + to.background));
  // An empty SGR would reset everything: nothing to send when nothing changes.
  return parameters.empty() ? "" : Csi(parameters, 'm');
}

std::string CursorToAnsi(int row, int col) {
  if (row == 1 && col == 1) return "\x1b[H";
  return Csi(std::to_string(row) + ";" + std::to_string(col), 'H');
}

}  // namespace

TerminalControls AnsiControls() {
  TerminalControls controls;
  controls.cursorTo = CursorToAnsi;
  controls.ansi = true;
  controls.clear = "\x1b[H\x1b[2J";
  controls.showCursor = "\x1b[?25h";
  controls.hideCursor = "\x1b[?25l";
  controls.backgroundErase = true;
  controls.marginsOff = "\x1b[?7l";
  controls.marginsOn = "\x1b[?7h";
  return controls;
}

ScreenWriter::ScreenWriter(TerminalControls controls, StyleOf styleOf)
    : controls_(std::move(controls)), styleOf_(std::move(styleOf)) {}

ScreenWriter::Look ScreenWriter::LookOf(CellWord cell) const {
  CellStyle style = styleOf_(CellAttr(cell));
  char32_t glyph = style.hidden ? U' ' : Cp437ToUnicode(static_cast<unsigned char>(CellChar(cell)));
  // Hidden is no state of the terminal: only the glyph shows it.
  style.hidden = false;
  return {glyph, style};
}

bool ScreenWriter::Shows(int index, const Look& look) const {
  auto at = static_cast<std::size_t>(index);
  return known_[at] && shown_[at] == look;
}

void ScreenWriter::SetStyle(const CellStyle& style, std::string& out) {
  if (style_ && *style_ == style) return;
  out += controls_.ansi ? AnsiStyleChange(style_, style) : controls_.setStyle(style);
  style_ = style;
}

// The shorter move along the cursor's row to `col`: to the column, or forward.
std::string ScreenWriter::RowMove(int col) const {
  std::string column = Csi(std::to_string(col), 'G');
  if (col <= col_) return column;
  int steps = col - col_;
  std::string forward = Csi(steps == 1 ? "" : std::to_string(steps), 'C');
  return forward.size() < column.size() ? forward : column;
}

// The cells from the cursor up to `col` written again, when they show what they should in the
// current style and that is shorter than `limit` bytes; empty otherwise.
std::string ScreenWriter::WrittenAgain(const CellArray& cells, int col, std::size_t limit) const {
  if (col <= col_ || !style_) return {};
  std::string again;
  for (int c = col_; c < col; ++c) {
    int index = CellIndex(row_, c);
    Look look = LookOf(cells[static_cast<std::size_t>(index)]);
    if (!Shows(index, look) || !(look.style == *style_)) return {};
    again += EncodeUtf8(look.glyph);
    if (again.size() >= limit) return {};
  }
  return again;
}

// Moves the terminal's cursor to (row, col) the cheapest way: an absolute move, a move along
// the row, or writing the cells between again.
void ScreenWriter::MoveTo(const CellArray& cells, int row, int col, std::string& out) {
  if (row_ == row && col_ == col) return;
  std::string best = controls_.cursorTo(row, col);
  if (row_ == row && col_ != 0) {
    if (controls_.ansi) {
      std::string along = RowMove(col);
      if (along.size() < best.size()) best = along;
    }
    std::string again = WrittenAgain(cells, col, best.size());
    if (!again.empty()) best = again;
  }
  out += best;
  row_ = row;
  col_ = col;
}

// How many cells from `index` on, in the same row, need to show `look`.
int ScreenWriter::RunLength(const CellArray& cells, int index, const Look& look) const {
  int length = 0;
  int rowEnd = (index / kCols + 1) * kCols;
  // A bottom-right cell that would scroll the screen is written on its own.
  if (rowEnd == kCells && controls_.lastCellScrolls && index < kCells - 1) rowEnd = kCells - 1;
  for (int i = index; i < rowEnd; ++i) {
    if (Shows(i, look) || !(LookOf(cells[static_cast<std::size_t>(i)]) == look)) break;
    ++length;
  }
  return length;
}

// True when the cells from `index` to the end of its row all show as `look`.
bool ScreenWriter::SameToRowEnd(const CellArray& cells, int index, const Look& look) const {
  int rowEnd = (index / kCols + 1) * kCols;
  for (int i = index; i < rowEnd; ++i) {
    if (!(LookOf(cells[static_cast<std::size_t>(i)]) == look)) return false;
  }
  return true;
}

// The bytes that erase the `run` blank cells from `index` on in the current style without
// moving the cursor; empty where writing them is as cheap, or an erase would not show them
// (nothing but the background shows in an erased cell).
std::string ScreenWriter::EraseBytes(const CellArray& cells, int index, int run,
                                     const Look& look) const {
  bool erasable = controls_.ansi && controls_.backgroundErase && look.glyph == U' ' &&
                  !look.style.underline && !look.style.reverse;
  if (!erasable || run < 2) return {};
  std::size_t written = static_cast<std::size_t>(run);
  if (controls_.repeats) written = std::min(written, 1 + Csi(std::to_string(run - 1), 'b').size());
  if (SameToRowEnd(cells, index, look)) {
    std::string erase = Csi("", 'K');
    return erase.size() < written ? erase : std::string();
  }
  // Within the row the cursor is then still to be moved past the erased cells.
  std::string erase = Csi(std::to_string(run), 'X');
  std::size_t moveAfter = Csi(std::to_string(run), 'C').size();
  return erase.size() + moveAfter < written ? erase : std::string();
}

void ScreenWriter::Remember(int index, int count, const Look& look) {
  for (int i = index; i < index + count; ++i) {
    shown_[static_cast<std::size_t>(i)] = look;
    known_.set(static_cast<std::size_t>(i));
  }
}

// Writes the cell at `index` (the cursor is there), and the equal cells that follow it on the
// row where one control shows them all: an erase (for blanks) or a repeat.
void ScreenWriter::WriteCell(const CellArray& cells, int index, std::string& out) {
  Look look = LookOf(cells[static_cast<std::size_t>(index)]);
  SetStyle(look.style, out);
  int run = RunLength(cells, index, look);
  if (std::string erase = EraseBytes(cells, index, run, look); !erase.empty()) {
    out += erase;  // the cursor stays where it is
    Remember(index, run, look);
    return;
  }
  std::string glyph = EncodeUtf8(look.glyph);
  int count = 1;
  if (controls_.repeats && look.glyph < 0x80) {
    std::string repeat = Csi(std::to_string(run - 1), 'b');
    if (run > 1 && glyph.size() + repeat.size() < glyph.size() * static_cast<std::size_t>(run)) {
      glyph += repeat;
      count = run;
    }
  }
  if (index == kCells - 1 && controls_.lastCellScrolls) {
    out += controls_.marginsOff + glyph + controls_.marginsOn;
  } else {
    out += glyph;
  }
  Remember(index, count, look);
  col_ += count;
  // Past the last column the cursor waits to wrap, or has wrapped: move it before going on.
  if (col_ > kCols) row_ = col_ = 0;
}

void ScreenWriter::PlaceCursor(const CellArray& cells, const CursorState& cursor,
                               std::string& out) {
  if (!cursor.visible) return;
  MoveTo(cells, std::clamp(cursor.row, 1, kRows), std::clamp(cursor.col, 1, kCols), out);
  if (cursorShown_ != true) out += controls_.showCursor;
  cursorShown_ = true;
}

std::string ScreenWriter::Update(const CellArray& cells, const CursorState& cursor) {
  std::string out;
  if (!cursor.visible && cursorShown_ != false) {
    out += controls_.hideCursor;
    cursorShown_ = false;
  }
  for (int index = 0; index < kCells; ++index) {
    if (Shows(index, LookOf(cells[static_cast<std::size_t>(index)]))) continue;
    // Where writing the bottom-right cell would scroll the screen and the margins cannot be
    // turned off, that cell is left as it is.
    bool scrolls = index == kCells - 1 && controls_.lastCellScrolls;
    if (scrolls && controls_.marginsOff.empty()) continue;
    MoveTo(cells, index / kCols + 1, index % kCols + 1, out);
    WriteCell(cells, index, out);
  }
  PlaceCursor(cells, cursor, out);
  return out;
}

std::string ScreenWriter::Clear() {
  std::string out;
  CellStyle blank = LookOf(MakeCell(' ', kPlainAttribute)).style;
  SetStyle(blank, out);
  out += controls_.clear;
  row_ = col_ = 1;
  known_.reset();
  // Cleared cells show a blank in the current background where the terminal erases with it,
  // otherwise in the terminal's own colours.
  bool blankShows = controls_.backgroundErase || blank == CellStyle{};
  if (blankShows) {
    shown_.fill(Look{U' ', blank});
    known_.set();
  }
  return out;
}

void ScreenWriter::Forget() {
  known_.reset();
  style_.reset();
  row_ = col_ = 0;
  cursorShown_.reset();
}

}  // namespace orvex
