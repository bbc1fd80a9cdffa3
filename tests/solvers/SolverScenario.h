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

inline std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

inline constexpr CellWord kPictureCell = MakeCell(0xB0, 0x13);  // ░ on blue
inline constexpr CellWord kHelpCell = MakeCell('?', 0x1E);

// Opens a problem screen from the main menu key `menuKey`, its help page with F1 and with
// ";", and checks that the page shows, that a key brings the picture back, and that data
// entry then goes on with `entries`; `solved` checks the finished screen.
inline void CheckHelpPage(const std::string& menuKey, int picturePage, int helpPage,
                          const std::string& entries,
                          const std::function<void(const Harness&)>& solved) {
  for (const std::string& helpKey : {ExtendedKey(59), std::string(";")}) {
    SCOPED_TRACE(helpKey == ";" ? "semicolon" : "F1");
    {
      Harness h;
      InstallPicture(h.machine, picturePage, kPictureCell);
      InstallPicture(h.machine, helpPage, kHelpCell);
      h.machine.keyboard.Type(menuKey);
      h.machine.keyboard.Press(helpKey);
      h.Run();  // stops while the help page waits
      EXPECT_EQ(h.program.screen.At(1, 1), kHelpCell);
      EXPECT_EQ(h.program.screen.At(24, 80), kHelpCell);
      EXPECT_EQ(h.Text(25, 26, 29), "Press any key to continue ...");
      EXPECT_EQ(h.program.timer.state(), Timer::State::kStopped);
    }
    Harness h;
    InstallPicture(h.machine, picturePage, kPictureCell);
    InstallPicture(h.machine, helpPage, kHelpCell);
    h.machine.keyboard.Type(menuKey);
    h.machine.keyboard.Press(helpKey);
    h.machine.keyboard.Type("x" + entries);
    h.Run();
    EXPECT_EQ(h.program.screen.At(1, 1), kPictureCell);
    EXPECT_EQ(h.program.screen.At(20, 80), kPictureCell);
    solved(h);
  }
}

// Opens a problem screen from the main menu key `menuKey`, its help page with F1, and after
// one more key its data entry; the run stops in the first field.
inline void RunToDataEntryAfterHelp(Harness& h, const std::string& menuKey, int picturePage) {
  InstallPicture(h.machine, picturePage, kPictureCell);
  h.machine.keyboard.Type(menuKey);
  h.machine.keyboard.Press(ExtendedKey(59));
  h.machine.keyboard.Type("x");
  h.Run();
}

// Counts the error messages written on row 25 (one per failed step).
class ErrorLineCounter {
 public:
  explicit ErrorLineCounter(Screen& screen) : screen_(screen) {
    screen_.onStore = [this](int index) {
      if (index == kLastCell && screen_.TextAt(25, 14, 54) == kMessage) ++count;
    };
  }
  ErrorLineCounter(const ErrorLineCounter&) = delete;
  ErrorLineCounter& operator=(const ErrorLineCounter&) = delete;
  ~ErrorLineCounter() { screen_.onStore = nullptr; }

  int count = 0;

 private:
  static constexpr int kLastCell = 24 * kCols + 66;  // row 25, column 67
  static constexpr std::string_view kMessage =
      " You have created an ERROR!  Please enter data again. ";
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
