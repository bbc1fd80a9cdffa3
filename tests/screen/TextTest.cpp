/*
 * Checks the text routines on a Screen, whose rows run 1–25 and columns 1–80. PrintAt centres text
 * when its column is 0 or negative and returns the column it used. PrintText moves to the next row
 * when text would not fit. FastPrint writes cells with its own attribute and leaves the cursor and
 * colours alone. ClearScreen blanks the screen in the current colours.
 */
#include <gtest/gtest.h>

#include "core/Cp437.h"
#include "core/RuntimeError.h"
#include "screen/Text.h"

namespace orvex {
namespace {

struct CentringCase {
  int col;
  std::string text;
  int expectedCol;
};

TEST(PrintAt, CentresAndReportsTheColumnUsed) {
  // Column 0 centres on column 40 at 40 − length/2, so 19 characters give 31 and 5 give 38. A
  // negative column centres on its absolute value instead, so −60 with 10 characters gives 60 − 5
  // = 55.
  const CentringCase cases[] = {
      {0, "DC NETWORK CIRCUITS", 31},  // 19 characters
      {0, std::string(20, 'x'), 30},   {0, "abcde", 38},
      {-60, std::string(10, 'x'), 55}, {12, "as given", 12},
  };
  for (const auto& c : cases) {
    Screen s;
    int used = PrintAt(s, 3, c.col, 15, 0, c.text);
    EXPECT_EQ(used, c.expectedCol) << c.text;
    EXPECT_EQ(s.TextAt(3, used, static_cast<int>(c.text.size())), c.text);
    // The cursor is left just after the last character written.
    EXPECT_EQ(s.cursor.col, used + static_cast<int>(c.text.size()));
  }
}

TEST(PrintAt, EmptyTextCentredLeavesTheCursorAtColumn40) {
  Screen s;
  int used = PrintAt(s, 5, 0, 12, 0, "");
  EXPECT_EQ(used, 40);
  EXPECT_EQ(s.cursor.row, 5);
  EXPECT_EQ(s.cursor.col, 40);
  EXPECT_EQ(s.RowText(5), std::string(80, ' '));
  EXPECT_EQ(s.foreground, 12);
}

TEST(PrintAt, StoredBackColumnIsUsedAsGivenTheSecondTime) {
  Screen s;
  int col = 0;
  col = PrintAt(s, 1, col, 7, 0, "abcd");
  EXPECT_EQ(col, 38);
  // The 38 returned by the first call is positive, so the second call prints there and does not
  // centre its 11 characters, which would give 35.
  col = PrintAt(s, 2, col, 7, 0, "longer text");
  EXPECT_EQ(s.TextAt(2, 38, 11), "longer text");
}

TEST(PrintAt, ColoursBecomeTheAttributeBlinkingForegroundsIncluded) {
  Screen s;
  PrintAt(s, 1, 1, 20, 3, "_");
  // A foreground above 15 becomes that colour minus 16 with the blink bit 128 added, so 20 gives 4
  // + 128, and the background of 3 goes in the second nibble.
  EXPECT_EQ(CellAttr(s.At(1, 1)), 4 + 16 * 3 + 128);
  PrintAt(s, 1, 2, 15, 0, "x");
  EXPECT_EQ(CellAttr(s.At(1, 2)), 15);
}

TEST(PrintAt, PositionsOffTheScreenAreIllegal) {
  Screen s;
  EXPECT_THROW(PrintAt(s, 26, 1, 7, 0, "x"), RuntimeError);
  EXPECT_THROW(PrintAt(s, 0, 1, 7, 0, "x"), RuntimeError);
  EXPECT_THROW(PrintAt(s, 1, 81, 7, 0, "x"), RuntimeError);
  // A centred column can fall off the screen too: -3 centres 10 characters on column 3.
  EXPECT_THROW(PrintAt(s, 1, -3, 7, 0, std::string(10, 'x')), RuntimeError);
  EXPECT_THROW(SetColours(s, 32, 0), RuntimeError);
}

TEST(PrintText, MovesToTheNextRowWhenTheTextDoesNotFit) {
  Screen s;
  MoveCursor(s, 4, 75);
  // From column 75 only 6 cells are left on the row, so all ten characters go to row 5, column 1,
  // and row 4 stays blank.
  PrintText(s, "0123456789");
  EXPECT_EQ(s.TextAt(4, 75, 6), "      ");
  EXPECT_EQ(s.TextAt(5, 1, 10), "0123456789");
  EXPECT_EQ(s.cursor.row, 5);
  EXPECT_EQ(s.cursor.col, 11);
}

TEST(PrintText, ExactFitStaysOnTheRowAndLongTextRunsOn) {
  Screen s;
  MoveCursor(s, 1, 71);
  // 71 + 10 − 1 = 80, so the text ends on the last column and does not move to the next row.
  PrintText(s, "0123456789");
  EXPECT_EQ(s.TextAt(1, 71, 10), "0123456789");
  MoveCursor(s, 3, 1);
  // 85 characters from column 1 fill row 3 and continue with 5 on row 4.
  PrintText(s, std::string(85, 'y'));
  EXPECT_EQ(s.RowText(3), std::string(80, 'y'));
  EXPECT_EQ(s.TextAt(4, 1, 6), "yyyyy ");
}

TEST(PrintLine, EndsAtColumn1OfTheNextRow) {
  Screen s;
  MoveCursor(s, 7, 10);
  PrintLine(s, "abc");
  EXPECT_EQ(s.cursor.row, 8);
  EXPECT_EQ(s.cursor.col, 1);
}

TEST(FastPrint, WrapsIntoTheNextRowAndLeavesCursorAndColoursAlone) {
  Screen s;
  SetColours(s, 12, 1);
  MoveCursor(s, 10, 10);
  FastPrint(s, "abc", 1, 79, 0x1F);
  EXPECT_EQ(s.TextAt(1, 79, 2), "ab");
  EXPECT_EQ(s.TextAt(2, 1, 1), "c");
  EXPECT_EQ(CellAttr(s.At(2, 1)), 0x1F);
  PrintText(s, "z");
  EXPECT_EQ(s.TextAt(10, 10, 1), "z");
  // PrintText still starts at the cursor and uses the colours set before FastPrint, 12 on 1.
  EXPECT_EQ(CellAttr(s.At(10, 10)), 12 + 16);
}

TEST(FastPrint, NeverWritesOutsideTheScreen) {
  Screen s;
  int stores = 0;
  s.onStore = [&](int) { ++stores; };
  FastPrint(s, "abcdef", 25, 78, 7);  // three cells fit
  // Cells on row 0 are off the screen, so 'a' and 'b' are dropped and 'c' lands on row 1, column
  // 1. Together with the 3 cells on row 25 this makes the 4 stores.
  FastPrint(s, "abc", 0, 79, 7);      // before the first cell: only (1, 1) fits
  EXPECT_EQ(stores, 4);
  EXPECT_EQ(s.TextAt(25, 78, 3), "abc");
  EXPECT_EQ(s.TextAt(1, 1, 1), "c");
}

TEST(ClearScreen, BlanksInTheCurrentColoursAndHomesTheCursor) {
  Screen s;
  PrintAt(s, 9, 9, 14, 1, "text");
  ClearScreen(s);
  EXPECT_EQ(s.RowText(9), std::string(80, ' '));
  // ClearScreen used the 14 on 1 that the earlier PrintAt made current.
  EXPECT_EQ(CellAttr(s.At(25, 80)), 14 + 16);
  EXPECT_EQ(s.cursor.row, 1);
  EXPECT_EQ(s.cursor.col, 1);
}

}  // namespace
}  // namespace orvex
