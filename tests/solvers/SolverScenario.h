#pragma once
// Helpers for the problem-screen scenarios: a page library with recognisable pictures, and
// runs that stop when the flow reaches chosen entries.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Harness.h"
#include "screen/Buffers.h"
#include "screen/Cp437.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {

// A page library file whose pages are whole screens of one character in one attribute.
class PageLibrary {
 public:
  PageLibrary() : bytes_(kPageLibraryOffset + kPageLibraryBytes, 0) {}

  // The page that starts at `startCell`: one run of 80 cells per row.
  PageLibrary& Page(int startCell, char ch, int attr) {
    int cell = startCell;
    for (int row = 1; row <= 25; ++row) {
      Put(cell++, kRunMark);
      Put(cell++, 80);
      Put(cell++, MakeCell(static_cast<unsigned char>(ch), attr));
    }
    return *this;
  }

  void Install(HeadlessMachine& machine) const { machine.files.files[kPageLibraryFile] = bytes_; }

 private:
  void Put(int cell, CellWord word) {
    std::size_t at = kPageLibraryOffset + 2 * static_cast<std::size_t>(cell - 1);
    bytes_[at] = static_cast<std::uint8_t>(word & 0xFF);
    bytes_[at + 1] = static_cast<std::uint8_t>(word >> 8);
  }
  std::vector<std::uint8_t> bytes_;
};

// The entry at which a run was stopped.
struct StopRecord {
  std::optional<Entry> reached;
};

template <Entry kEntry>
Entry StopHere(Program& program) {
  program.Memory<StopRecord>().reached = kEntry;
  return Entry::kEnd;
}

// Runs the whole program (start-up and main menu first, or from `first`) with the listed
// entries replaced by stops; returns the stop reached, if any, before the script ended.
template <Entry... kStops>
std::optional<Entry> RunUntil(Harness& h, std::optional<Entry> first = std::nullopt) {
  ScreenTable table = AllScreens();
  (table.Add(kStops, StopHere<kStops>), ...);
  try {
    if (first) {
      orvex::RunFrom(h.program, table, *first);
    } else {
      RunProgram(h.program, table);
    }
  } catch (const ScriptEnded&) {
  }
  return h.program.Memory<StopRecord>().reached;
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

inline std::string Repeated(const std::string& glyph, int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += glyph;
  return line;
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
