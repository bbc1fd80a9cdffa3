/*
 * Tests DrawBox and DrawDivider by reading frame glyphs back with TextAt and attributes with
 * CellAttr. The arguments are top, left, bottom, right, style, foreground, background and title. A
 * fresh Screen holds blanks in attribute 7, which shows which cells a call left alone. A box's
 * attribute is foreground plus 16 times background.
 */
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "screen/Boxes.h"

namespace orvex {
namespace {

TEST(DrawBox, FramesFillsAndTitles) {
  Screen s;
  // The box spans rows 4 to 10 and columns 45 to 76, 32 cells wide. The title begins after the
  // corner and two border cells.
  DrawBox(s, 4, 45, 10, 76, 2, 10, 8, "[ Voltages ]");
  EXPECT_EQ(s.TextAt(4, 45, 32), "╒══[ Voltages ]════════════════╕");
  for (int row = 5; row <= 9; ++row) {
    EXPECT_EQ(s.TextAt(row, 45, 32), "│" + std::string(30, ' ') + "│") << row;
  }
  EXPECT_EQ(s.TextAt(10, 45, 32), "╘" + std::string() + "══════════════════════════════╛");
  // Foreground 10 on background 8 gives 10, the same as on background 0.
  EXPECT_EQ(CellAttr(s.At(7, 50)), 10);  // background 8 counts as 0
}

TEST(DrawBox, EachStyleUsesItsGlyphs) {
  // Each string lists top-left, top edge, top-right, left side, bottom-left and bottom-right, the
  // order read at the next steps.
  const char* expected[] = {"╔═╗║╚╝", "╒═╕│╘╛", "╓─╖║╙╜", "┌─┐│└┘"};
  for (int style = 1; style <= 4; ++style) {
    Screen s;
    DrawBox(s, 2, 2, 4, 5, style, 7, 0, "");
    std::string got = s.TextAt(2, 2, 1) + s.TextAt(2, 3, 1) + s.TextAt(2, 5, 1) +
                      s.TextAt(3, 2, 1) + s.TextAt(4, 2, 1) + s.TextAt(4, 5, 1);
    EXPECT_EQ(got, expected[style - 1]) << style;
  }
}

// Style 6 draws the style 2 frame plus a black shadow: blanks in attribute 0. For the box at rows
// 5 to 8 and columns 10 to 20, the shadow fills column 9 on rows 6 to 8 and row 9 from column 9 to
// 18. Column 19 of row 9 is left unchanged.
TEST(DrawBox, ShadowStylesAddBlackCellsLeftAndBelow) {
  Screen s;
  DrawBox(s, 5, 10, 8, 20, 6, 14, 3, "");
  EXPECT_EQ(s.TextAt(5, 10, 1), "╒");
  EXPECT_EQ(CellAttr(s.At(5, 9)), 7);  // untouched above the shadow
  for (int row = 6; row <= 8; ++row) EXPECT_EQ(s.At(row, 9), MakeCell(' ', 0)) << row;
  for (int col = 9; col <= 18; ++col) EXPECT_EQ(s.At(9, col), MakeCell(' ', 0)) << col;
  EXPECT_EQ(CellAttr(s.At(9, 19)), 7);
}

TEST(DrawBox, DegenerateShapes) {
  Screen s;
  DrawBox(s, 3, 3, 3, 8, 2, 7, 0, "");  // bottom equals top: only the bottom line shows
  EXPECT_EQ(s.TextAt(3, 3, 6), "╘════╛");
  DrawBox(s, 5, 3, 6, 4, 2, 7, 0, "");  // no room inside: just the corners
  EXPECT_EQ(s.TextAt(5, 3, 2), "╒╕");
  EXPECT_THROW(DrawBox(s, 5, 10, 6, 10, 2, 7, 0, ""), RuntimeError);
}

// The shadow row would run from column 9 to right minus 2, which is 8, so it is empty. Only column
// 9 on rows 6 and 7 is blackened before the throw.
TEST(DrawBox, TooNarrowForAFrameRaisesAfterItsShadowIsDrawn) {
  Screen s;
  // Left equals right: the shadow column and an empty shadow row, then the frame fails.
  EXPECT_THROW(DrawBox(s, 5, 10, 7, 10, 6, 14, 3, ""), RuntimeError);
  EXPECT_EQ(s.At(6, 9), MakeCell(' ', 0));
  EXPECT_EQ(s.At(7, 9), MakeCell(' ', 0));
  EXPECT_EQ(s.At(8, 9), MakeCell(' ', 7));   // the shadow row has no cells
  EXPECT_EQ(s.At(5, 10), MakeCell(' ', 7));  // no frame
}

// With style 0 the title is not drawn. The fill covers exactly the rectangle in attribute 1 + 32,
// and column 7 keeps attribute 7.
TEST(DrawBox, StyleZeroIsAPlainFilledRectangle) {
  Screen s;
  DrawBox(s, 2, 3, 3, 6, 0, 1, 2, "ignored");
  EXPECT_EQ(s.TextAt(2, 3, 4), "    ");
  EXPECT_EQ(CellAttr(s.At(3, 6)), 1 + 32);
  EXPECT_EQ(CellAttr(s.At(3, 7)), 7);
}

// A horizontal divider on a box side row swaps the side glyphs for the joining ╞ and ╡. A vertical
// divider in style 7 puts ╤ and ╧ on the top and bottom edges. A divider whose right end lies left
// of its start throws.
TEST(DrawDivider, HorizontalAndVerticalEndsJoinTheFrame) {
  Screen s;
  DrawBox(s, 4, 45, 10, 76, 2, 10, 0, "");
  DrawDivider(s, 7, 45, 7, 76, 2, 10, 0);
  EXPECT_EQ(s.TextAt(7, 45, 32), "╞" + std::string() + "══════════════════════════════╡");
  DrawDivider(s, 4, 60, 10, 60, 7, 10, 0);
  EXPECT_EQ(s.TextAt(4, 60, 1), "╤");
  EXPECT_EQ(s.TextAt(5, 60, 1), "│");
  EXPECT_EQ(s.TextAt(10, 60, 1), "╧");
  EXPECT_THROW(DrawDivider(s, 7, 50, 7, 49, 2, 10, 0), RuntimeError);
}

}  // namespace
}  // namespace orvex
