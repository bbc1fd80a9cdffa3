/*
 * Tests how buffer sizes are counted, how a screen rectangle is saved and restored, and the
 * run-length picture decoder. RectCellCount(top, left, bottom, right) gives the CellWord count
 * that SaveRect fills and RestoreRect writes back in the same order. DrawPicture reads a stream of
 * CellWords and lays the cells out row by row inside its rectangle, wrapping at the right column.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screen/Buffers.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// The count is rows times columns: 24 by 80 gives 1920. A reversed span gives 0 rather than a
// negative size.
TEST(RectCellCount, SizesBuffers) {
  EXPECT_EQ(RectCellCount(1, 1, 25, 80), kCells);
  EXPECT_EQ(RectCellCount(1, 1, 24, 80), 1920);
  EXPECT_EQ(RectCellCount(3, 3, 3, 3), 1);
  EXPECT_EQ(RectCellCount(5, 10, 4, 20), 0);  // rows upside down
  EXPECT_EQ(RectCellCount(4, 20, 5, 10), 0);  // columns upside down
}

TEST(SaveRect, RestoresCharactersAndAttributesExactly) {
  Screen s;
  PrintAt(s, 2, 5, 14, 1, "kept");
  FastPrint(s, "\xB3", 3, 6, 0x9C);
  FastPrint(s, "z", 3, 9, 0x1E);  // the rectangle's last cell
  // Rows 2 to 3 by columns 4 to 9 gives 2 × 6 = 12 cells. The cell at (3,9) is the last of these,
  // which catches a count that is one short.
  std::vector<CellWord> buffer(static_cast<std::size_t>(RectCellCount(2, 4, 3, 9)));
  SaveRect(s, buffer, 2, 4, 3, 9);
  ClearScreen(s);
  RestoreRect(s, buffer, 2, 4, 3, 9);
  EXPECT_EQ(s.TextAt(2, 5, 4), "kept");
  EXPECT_EQ(CellAttr(s.At(2, 5)), 14 + 16);
  EXPECT_EQ(s.At(3, 6), MakeCell(0xB3, 0x9C));
  EXPECT_EQ(s.At(3, 9), MakeCell('z', 0x1E));
}

// A 3-cell buffer against a 2000-cell rectangle. The test passes only if neither call reads or
// writes past the vector.
TEST(SaveRect, ABufferTooSmallIsNeverOverrun) {
  Screen s;
  std::vector<CellWord> buffer(3, 0);
  SaveRect(s, buffer, 1, 1, 25, 80);
  RestoreRect(s, buffer, 1, 1, 25, 80);
  SUCCEED();
}

struct StreamCase {
  const char* name;
  std::vector<CellWord> stream;
  int width;
  std::vector<CellWord> expectedRow;  // cells from column 1 of row 1
  int expectedUntouchedFrom;          // first column left as it was
};

// The word 0x001A starts a run. The next word's low byte is a count from 1 to 80, and the word
// after that is the cell repeated. A count of 0, a count above 80, or a low byte read as negative
// ends the decoding, as does a stream that runs out. Cells after the last decoded one stay blank.
TEST(DrawPicture, DecodesSinglesAndRuns) {
  const StreamCase cases[] = {
      {"a run of 80 blanks", {0x001A, 80, 0x0720}, 80, std::vector<CellWord>(80, 0x0720), 81},
      {"singles around a run",
       {0x0741, 0x001A, 3, 0x1F2A, 0x0742},
       5,
       {0x0741, 0x1F2A, 0x1F2A, 0x1F2A, 0x0742},
       6},
      {"count 0 stops", {0x0741, 0x001A, 0, 0x0742, 0x0743}, 5, {0x0741}, 2},
      {"count 81 stops", {0x0741, 0x001A, 81, 0x0742}, 5, {0x0741}, 2},
      {"negative count byte stops", {0x0741, 0x001A, 0x00FF, 0x0742}, 5, {0x0741}, 2},
      {"high byte of the count is ignored", {0x001A, 0x4502, 0x0743}, 2, {0x0743, 0x0743}, 3},
      {"a short stream ends the drawing", {0x0741, 0x0742}, 5, {0x0741, 0x0742}, 3},
  };
  for (const auto& c : cases) {
    Screen s;
    DrawPicture(s, 1, 1, 1, c.width, c.stream);
    for (std::size_t i = 0; i < c.expectedRow.size(); ++i) {
      EXPECT_EQ(s.At(1, static_cast<int>(i) + 1), c.expectedRow[i]) << c.name << " col " << i + 1;
    }
    // The first column past the decoded cells must still hold the fresh-screen blank.
    EXPECT_EQ(s.At(1, c.expectedUntouchedFrom), MakeCell(' ', 7)) << c.name;
  }
}

// The same six cells give two per row in a 2-column rectangle and three per row in a 3-column one.
TEST(DrawPicture, TheRectangleDecidesWhereRowsWrap) {
  const std::vector<CellWord> stream = {0x0731, 0x0732, 0x0733, 0x0734, 0x0735, 0x0736};
  Screen narrow;
  DrawPicture(narrow, 2, 10, 4, 11, stream);
  EXPECT_EQ(narrow.TextAt(2, 10, 2), "12");
  EXPECT_EQ(narrow.TextAt(3, 10, 2), "34");
  EXPECT_EQ(narrow.TextAt(4, 10, 2), "56");
  Screen wide;
  DrawPicture(wide, 2, 10, 3, 12, stream);
  EXPECT_EQ(wide.TextAt(2, 10, 3), "123");
  EXPECT_EQ(wide.TextAt(3, 10, 3), "456");
}

}  // namespace
}  // namespace orvex
