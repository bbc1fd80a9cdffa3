#pragma once
// A page library made up in the test: pictures of one repeated cell at chosen start cells,
// so that a picture's own cells can be told from what a screen writes over them. It goes
// into a headless machine as the library file, or straight into a program's page store.

#include <cstdint>
#include <vector>

#include "platform/Headless.h"
#include "screen/Buffers.h"
#include "shell/PictureFiles.h"
#include "shell/Program.h"

namespace orvex::testing {

class PageLibrary {
 public:
  // The picture at `startCell`: `rows` rows of `cols` copies of `cell`, one run per row.
  PageLibrary& Picture(int startCell, CellWord cell, int rows = kRows, int cols = kCols) {
    int at = startCell;
    for (int row = 1; row <= rows; ++row) {
      Put(at++, kRunMark);
      Put(at++, static_cast<CellWord>(cols));
      Put(at++, cell);
    }
    return *this;
  }

  // A whole-screen page of one character in one attribute.
  PageLibrary& Page(int startCell, char ch, int attr) {
    return Picture(startCell, MakeCell(static_cast<unsigned char>(ch), attr));
  }

  // The library file as the program reads it.
  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(kPageLibraryOffset + kPageLibraryBytes, 0);
    for (int cell = 1; cell <= kPageStoreCells; ++cell) {
      std::size_t at = kPageLibraryOffset + 2 * static_cast<std::size_t>(cell - 1);
      CellWord word = words_[static_cast<std::size_t>(cell)];
      bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
      bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
    }
    return bytes;
  }

  void Install(HeadlessMachine& machine) const {
    machine.files.files[datafile::kPageLibrary] = Bytes();
  }

  // Puts the library into the program's page store, as loading the file would.
  void Store(Program& program) const { program.pageStore = words_; }

 private:
  void Put(int cell, CellWord word) { words_[static_cast<std::size_t>(cell)] = word; }

  std::vector<CellWord> words_ = std::vector<CellWord>(kPageStoreCells + 1, 0);
};

}  // namespace orvex::testing
