/*
 * Checks the picture codec, which turns a grid of cells into a word stream in which repeated cells
 * can become a run of three words (the run mark, a count and the cell). The first test takes each
 * case through EncodePicture, then MeasureStream, then DrawPicture at an offset, and compares the
 * screen with the cells it started from. The second test gives hand-built broken streams to
 * MeasureStream and looks for words from each expected problem in its message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screen/PictureCodec.h"
#include "screen/Screen.h"

namespace orvex {
namespace {

// Rows of cells given as (count, cell) groups.
std::vector<CellWord> Cells(std::initializer_list<std::pair<int, CellWord>> groups) {
  std::vector<CellWord> cells;
  // Each group adds count copies of its cell in order, so {{2, a}, {3, b}} gives a a b b b.
  for (auto [count, cell] : groups)
    cells.insert(cells.end(), static_cast<std::size_t>(count), cell);
  return cells;
}

TEST(PictureCodec, EncodedRowsDrawBackExactly) {
  struct Case {
    const char* name;
    int width;
    std::vector<CellWord> cells;
    std::size_t words;
  };
  const CellWord a = MakeCell('A', 7), b = MakeCell('B', 0x1F);
  // Expected word counts follow the run rule, for example 8 cells of a at width 4 become one run
  // per row, 2 × 3 = 6 words, and a row of 80 blanks becomes a single 3-word run.
  const std::vector<Case> cases = {
      {"a whole row of blanks is one run", 80, Cells({{80, 0x0720}}), 3},
      {"two equal cells stay singles", 5, Cells({{2, a}, {3, b}}), 2 + 3},
      {"the run mark cell is a run of one", 3, Cells({{1, a}, {1, kRunMark}, {1, b}}), 1 + 3 + 1},
      {"runs stop at each row end", 4, Cells({{8, a}}), 6},
      {"a run mark run", 4, Cells({{4, kRunMark}}), 3},
      {"mixed rows", 6, Cells({{1, a}, {4, b}, {1, a}, {6, 0}}), 1 + 3 + 1 + 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto stream = EncodePicture(c.cells, c.width);
    EXPECT_EQ(stream.size(), c.words);
    // The height comes from the cell count, so each case's cells must fill whole rows of its
    // width.
    int height = static_cast<int>(c.cells.size()) / c.width;
    StreamMeasure measure = MeasureStream(stream, c.width, height);
    EXPECT_TRUE(measure.complete) << measure.problem;
    EXPECT_EQ(measure.words, stream.size());
    Screen screen;
    // The rectangle starts at row 3, column 5, so the drawing must honour the offset as well as
    // the row width when it places each cell.
    DrawPicture(screen, 3, 5, 3 + height - 1, 5 + c.width - 1, stream);
    for (int i = 0; i < static_cast<int>(c.cells.size()); ++i) {
      EXPECT_EQ(screen.At(3 + i / c.width, 5 + i % c.width), c.cells[static_cast<std::size_t>(i)])
          << "cell " << i;
    }
  }
}

TEST(PictureCodec, MeasureFindsStreamsThatDoNotFillTheirRectangle) {
  struct Case {
    const char* name;
    std::vector<CellWord> stream;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {"too short", {0x0741, 0x0742}, "ends before row 1 is full"},
      {"run across the row end", {kRunMark, 5, 0x0741, 0x0742}, "crosses the end of row 1"},
      {"count 0", {kRunMark, 0, 0x0741}, "run count of 0"},
      {"count 81", {kRunMark, 81, 0x0741}, "run count of 81"},
      {"run cut off", {0x0741, kRunMark, 2}, "cut off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rectangle is 3 cells wide and 2 rows high, so a run of 5 from the start of row 1 passes
    // that row's end.
    StreamMeasure measure = MeasureStream(c.stream, 3, 2);
    EXPECT_FALSE(measure.complete);
    EXPECT_NE(measure.problem.find(c.problem), std::string::npos) << measure.problem;
  }
  // Two runs of three fill both 3-cell rows exactly, so this stream counts as complete.
  EXPECT_TRUE(MeasureStream(std::vector<CellWord>{kRunMark, 3, 1, kRunMark, 3, 2}, 3, 2).complete);
}

}  // namespace
}  // namespace orvex
