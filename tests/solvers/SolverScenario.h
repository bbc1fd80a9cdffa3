#pragma once
// Helpers for scenario tests of the problem screens: pictures in the page library that a
// test can recognise, typed entries, runs that stop when the flow reaches chosen entries,
// and a count of the error trap's messages.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Harness.h"
#include "PageLibrary.h"
#include "core/Cp437.h"
#include "screen/Buffers.h"
#include "screen/Keys.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {

// Stores a picture made of one repeated cell at page-library cell `startCell`, so that the
// picture's own cells can be told from what a screen writes: the whole screen, or `rows`
// rows of `cols` cells for a smaller rectangle.
inline void InstallPicture(HeadlessMachine& machine, int startCell, CellWord cell, int rows = kRows,
                           int cols = kCols) {
  std::vector<std::uint8_t>& bytes = machine.files.files[datafile::kPageLibrary];
  bytes.resize(kPageLibraryOffset + kPageLibraryBytes, 0);
  std::size_t at = kPageLibraryOffset + 2 * static_cast<std::size_t>(startCell - 1);
  auto put = [&](CellWord word) {
    bytes[at++] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[at++] = static_cast<std::uint8_t>(word >> 8);
  };
  for (int row = 1; row <= rows; ++row) {
    put(kRunMark);
    put(static_cast<CellWord>(cols));
    put(cell);
  }
}

// Each value followed by Enter, as typed into consecutive entry fields.
inline std::string Entries(std::initializer_list<std::string_view> values) {
  std::string keys;
  for (std::string_view value : values) {
    keys += value;
    keys += '\r';
  }
  return keys;
}

// Entries (each ended by Enter) typed into fields that open with the last run's texts, as
// after a repeat: Esc clears each field before its new text.
inline std::string Retyped(std::string_view entries) {
  std::string keys;
  bool fieldStart = true;
  for (char key : entries) {
    if (fieldStart) keys += '\x1b';
    keys += key;
    fieldStart = key == '\r';
  }
  return keys;
}

inline std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The cells a comparison of two screens passes over besides the clock's.
using SkippedCells = std::function<bool(int row, int col)>;

// Every cell of two runs' screens alike, character and colour, but the clock's (its time
// depends on how long each run took) and those `skip` names. The first difference fails
// with both rows.
inline void ExpectSameScreen(const Harness& a, const Harness& b, const SkippedCells& skip = {}) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      if (row == 22 && col >= 33 && col <= 47) continue;
      if (skip && skip(row, col)) continue;
      ASSERT_EQ(a.program.screen.At(row, col), b.program.screen.At(row, col))
          << "cell " << row << "," << col << "\n"
          << a.Row(row) << "\n"
          << b.Row(row);
    }
  }
}

inline constexpr CellWord kPictureCell = MakeCell(0xB0, 0x13);  // ░ on blue
inline constexpr CellWord kHelpCell = MakeCell('?', 0x1E);

// Counts the error messages written on row 25 (one per failed step).
class ErrorLineCounter {
 public:
  explicit ErrorLineCounter(Screen& screen) : screen_(screen) {
    screen_.onStore = [this](int index) {
      // The line is complete when its last cell is stored.
      const int length = static_cast<int>(kFormulaErrorLine.size());
      const int lastCell = CellIndex(25, kFormulaErrorColumn + length - 1);
      if (index == lastCell &&
          screen_.TextAt(25, kFormulaErrorColumn, length) == kFormulaErrorLine) {
        ++count;
      }
    };
  }
  ErrorLineCounter(const ErrorLineCounter&) = delete;
  ErrorLineCounter& operator=(const ErrorLineCounter&) = delete;
  ~ErrorLineCounter() { screen_.onStore = nullptr; }

  int count = 0;

 private:
  Screen& screen_;
};

// Runs the whole program (start-up and main menu first, or from `first`) until it reaches
// one of the listed entries; returns the entry reached, if any, before the script ended.
template <Entry... kStops>
std::optional<Entry> RunUntil(Harness& h, std::optional<Entry> first = std::nullopt) {
  constexpr Entry kStopList[] = {kStops...};
  try {
    return first ? orvex::RunFrom(h.program, h.problems, *first, kStopList)
                 : RunProgram(h.program, h.problems, kStopList);
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

// Every cell of rows r1..r2 (character and attribute).
inline std::vector<CellWord> Cells(const Harness& h, int r1, int r2) {
  std::vector<CellWord> cells;
  for (int row = r1; row <= r2; ++row) {
    for (int col = 1; col <= 80; ++col) cells.push_back(h.program.screen.At(row, col));
  }
  return cells;
}

// Text and attribute expected from a cell on.
struct CellText {
  int row;
  int col;
  std::string text;
  int attr;
};

// Each text must stand at its place, its first cell in the attribute.
inline void ExpectCells(const Harness& h, const std::vector<CellText>& cells) {
  for (const CellText& c : cells) {
    int length = static_cast<int>(DecodeUtf8(c.text).size());
    EXPECT_EQ(h.Text(c.row, c.col, length), c.text) << "at " << c.row << "," << c.col;
    EXPECT_EQ(h.Attr(c.row, c.col), c.attr) << "at " << c.row << "," << c.col;
  }
}

// Types the keys and runs the program until the script ends.
inline void RunWithKeys(Harness& h, const std::string& keys) {
  h.machine.keyboard.Type(keys);
  h.Run();
}

// The cells the screen stores, in order, while the program runs from `first` until it
// waits for a key; only the first `count` are kept.
inline std::vector<int> FirstStores(Entry first, int count) {
  Harness h;
  std::vector<int> stored;
  h.program.screen.onStore = [&](int index) {
    if (static_cast<int>(stored.size()) < count) stored.push_back(index);
  };
  h.RunFrom(first);
  return stored;
}

}  // namespace orvex::testing
