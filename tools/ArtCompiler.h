#pragma once
// The picture compiler's core: reads the readable picture sources of art/, checks them and
// turns them into the two whole-screen images and the page library.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Platform.h"

namespace orvex {

// A rectangle of screen cells named in a picture source, with the reason it is listed.
struct ArtArea {
  int row1 = 0, row2 = 0, col1 = 0, col2 = 0;
  std::string note;
  bool Contains(int row, int col) const {
    return row >= row1 && row <= row2 && col >= col1 && col <= col2;
  }
};

// One picture as its source describes it.
struct ArtPicture {
  std::string source;  // where it came from, for messages
  std::string title;
  std::string file;  // the data file it goes into
  int start = 0;     // its start cell in the page library
  int row1 = 1, col1 = 1, row2 = kRows, col2 = kCols;
  std::vector<CellWord> cells;    // row after row
  std::vector<ArtArea> keepOut;   // cells the program prints into: the picture leaves them blank
  std::vector<ArtArea> drawOver;  // cells the program replaces on purpose: exempt from keep-out

  int Width() const { return col2 - col1 + 1; }
  int Height() const { return row2 - row1 + 1; }
  // The cell at a screen position inside the rectangle.
  CellWord At(int row, int col) const {
    return cells[static_cast<std::size_t>((row - row1) * Width() + (col - col1))];
  }
};

// A source or a set of pictures the compiler refuses; the text says every reason.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one picture source; throws ArtError naming the source line of the first fault.
ArtPicture ParseArt(std::string_view text, const std::string& source);

// The keep-out cells the picture draws on, one line of text each.
std::vector<std::string> KeepOutViolations(const ArtPicture& picture);

// A picture encoded for the page library, with the room it has and why it is refused.
struct EncodedPicture {
  std::vector<CellWord> stream;
  std::size_t budget = 0;
  std::vector<std::string> refusals;
};
EncodedPicture EncodeForLibrary(const ArtPicture& picture);

// One line of the budget report.
struct BudgetLine {
  std::string file;
  int start = 0;
  std::string title;
  std::size_t words = 0;
  std::size_t budget = 0;
};

struct CompiledArt {
  std::vector<std::uint8_t> menuBackground;  // datafile::kMenuBackground
  std::vector<std::uint8_t> titlePicture;    // datafile::kTitlePicture
  std::vector<std::uint8_t> pageLibrary;     // datafile::kPageLibrary
  std::vector<BudgetLine> report;
  // Why the set is refused: a missing, doubled or misplaced picture, an overrun, a keep-out
  // cell drawn on. The three files are only made when this is empty.
  std::vector<std::string> refusals;
};

// Builds the three files from a complete set of pictures.
CompiledArt CompileArt(const std::vector<ArtPicture>& pictures);

// The budget report as text, one line per stream.
std::string BudgetReport(const std::vector<BudgetLine>& report);

}  // namespace orvex
